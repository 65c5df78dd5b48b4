#!/usr/bin/env bash
# Builds and runs the soak benchmark's full session: 10,000 page turns, 100 rescans, 1,000 focus
# changes, 100 magnifier and 100 preview openings with one control in one process (some
# minutes). Exits non-zero when memory grew, a descriptor, thread or window leaked, or a step
# failed. The short session runs with the other benchmarks (scripts/run-benchmarks.sh).
#   scripts/run-soak.sh                    release build in build-bench/
#   scripts/run-soak.sh --sanitize         AddressSanitizer + UndefinedBehaviorSanitizer build in
#                                          build-asan/: LeakSanitizer reports what was never freed
#   scripts/run-soak.sh [--sanitize] --short   the short session
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh

build=build-bench
flags=(-DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF)
session=(--full)
for arg in "$@"; do
  case "$arg" in
    --sanitize)
      # The same build as scripts/run-tests.sh --sanitize, and the same leak checker settings.
      build=build-asan
      flags=(-DCMAKE_BUILD_TYPE=Debug -DVUEKIT07_SANITIZE=ON -DBUILD_TESTING=ON)
      export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0
      export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
      export LSAN_OPTIONS=suppressions="$PWD/tests/lsan.supp"
      ;;
    --short) session=() ;;
    *) echo "usage: scripts/run-soak.sh [--sanitize] [--short]" >&2; exit 2 ;;
  esac
done
packages=("${BUILD_PACKAGES[@]}")
if [ "$build" = build-asan ]; then
  packages+=("${TEST_PACKAGES[@]}") # that build configures the tests too
fi
ensure_packages "${packages[@]}"
cmake -S . -B "$build" "${flags[@]}" >/dev/null
cmake --build "$build" -j"$(nproc)" --target soak_bench
export QT_QPA_PLATFORM=offscreen
"$build/bench/soak_bench" "${session[@]}"
