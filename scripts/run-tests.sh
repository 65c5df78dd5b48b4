#!/usr/bin/env bash
# Builds the library and every test program, then runs all tests under Qt's offscreen platform.
#   scripts/run-tests.sh             plain build in build/
#   scripts/run-tests.sh --sanitize  AddressSanitizer + UndefinedBehaviorSanitizer build in build-asan/
#   scripts/run-tests.sh --thread    ThreadSanitizer build with clang in build-tsan/, the shipped
#                                    code read by clang-tidy as it compiles (a finding fails it)
# VUEKIT07_WERROR=ON (as CI sets it) makes compiler warnings errors; VUEKIT07_BUILD_ONLY=1 builds
# without running the tests.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
[ "${1:-}" != "--thread" ] || ensure_packages "${THREAD_CHECK_PACKAGES[@]}"

build=build
flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON)
if [ "${1:-}" = "--sanitize" ]; then
  build=build-asan
  flags=(-DCMAKE_BUILD_TYPE=Debug -DVUEKIT07_SANITIZE=ON -DBUILD_TESTING=ON -DVUEKIT07_BENCHMARKS=OFF)
  # intercept_tls_get_addr=0: the leak checker of this toolchain misreads the dynamic TLS of
  # loaded plugins under the C library here and crashes at exit; leaks are still found.
  # allocator_may_return_null=1: an allocation larger than the machine can give fails as it does
  # without the sanitizer (Qt then throws std::bad_alloc), instead of ending the program.
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0:allocator_may_return_null=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  export LSAN_OPTIONS=suppressions="$PWD/tests/lsan.supp"
elif [ "${1:-}" = "--thread" ]; then
  build=build-tsan
  export CC=clang CXX=clang++
  flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DVUEKIT07_TSAN=ON -DVUEKIT07_CLANG_TIDY=ON -DBUILD_TESTING=ON
         -DVUEKIT07_BENCHMARKS=OFF)
  # tests/tsan.supp holds what Qt, D-Bus, GLib and the sound libraries do among their own
  # threads out of the checker's sight; a report in our code stops the test. Allocations larger than
  # the machine can give fail as they do without the checker (see --sanitize).
  export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 allocator_may_return_null=1 suppressions=$PWD/tests/tsan.supp"
fi
cmake -S . -B "$build" "${flags[@]}" >/dev/null
cmake --build "$build" -j"$(nproc)"
[ -z "${VUEKIT07_BUILD_ONLY:-}" ] || exit 0
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure --no-tests=error -j"$(nproc)"
