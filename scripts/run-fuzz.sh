#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer + UndefinedBehaviorSanitizer) in
# build-fuzz/ and fuzzes the list-file reader for a short fixed time from the seed inputs.
#   scripts/run-fuzz.sh                     20 seconds, one process
#   FUZZ_TIME=300 scripts/run-fuzz.sh -jobs=8 -workers=8     longer, on several cores
# Further arguments go to the fuzz program. A crashing input is kept as build-fuzz/crash-*, and
# the logs of -jobs runs as build-fuzz/fuzz-*.log.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${FUZZ_PACKAGES[@]}"

build=build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVUEKIT07_FUZZ=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" --target list_view_load_fuzz -j"$(nproc)"

rm -rf "$build/seeds"
bash fuzz/make_seeds.sh "$build/seeds"
mkdir -p "$build/corpus"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions="$PWD/tests/lsan.supp"
cd "$build"
./fuzz/list_view_load_fuzz -max_total_time="${FUZZ_TIME:-20}" -max_len=16384 -timeout=10 -rss_limit_mb=2048 \
  -print_final_stats=1 "$@" corpus seeds
