#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer + UndefinedBehaviorSanitizer) in
# build-fuzz/ and fuzzes each for a short fixed time from its seed inputs (about three minutes
# in all); a crash in any of them fails the script.
#   scripts/run-fuzz.sh                                  20 seconds a target, one process each
#   FUZZ_TIME=600 scripts/run-fuzz.sh -fork=4            longer, on several cores
#   FUZZ_TARGETS="picture_decode" scripts/run-fuzz.sh    only the targets named
# Further arguments go to every fuzz program. A crashing input is kept as
# build-fuzz/crash-<target>-*, and the corpus each run grew in build-fuzz/corpus/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${FUZZ_PACKAGES[@]}"

# Each target with the longest input it takes and the time one input may run: pictures are
# drawn whole and may take a while under the sanitizers; values and settings are short texts.
declare -A max_len=([list_view_load]=16384 [picture_header]=16384 [picture_decode]=32768 [settings_file]=4096
                    [value_conversion]=256 [thumbnail_store]=32768 [exif_block]=65527 [dc_scan_filter]=32768
                    [heif_picture]=32768 [raw_preview]=32768)
declare -A timeout=([list_view_load]=10 [picture_header]=10 [picture_decode]=30 [settings_file]=10
                    [value_conversion]=10 [thumbnail_store]=10 [exif_block]=10 [dc_scan_filter]=30
                    [heif_picture]=30 [raw_preview]=10)
# Qt's own settings-file parser reserves room for as many list entries as a value declares
# before it reads them (a line of a few dozen bytes can ask for up to 128 GB); the reservation is
# never touched, but the sanitizer's shadow of it is (an eighth of it), so the settings target
# allows single allocations that large and a resident limit above that shadow. One the machine
# refuses fails as it would without the sanitizer (allocator_may_return_null), and the control
# reports the value as unreadable.
declare -A malloc_limit=([settings_file]=131072)
declare -A rss_limit=([settings_file]=4096)
targets=(${FUZZ_TARGETS:-list_view_load picture_header picture_decode settings_file value_conversion thumbnail_store exif_block dc_scan_filter heif_picture raw_preview})

build=build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVUEKIT07_FUZZ=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" --target make_picture_seeds "${targets[@]/%/_fuzz}" -j"$(nproc)"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:allocator_may_return_null=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions="$PWD/tests/lsan.supp"
# The seeds are made under the same options: the HEIC encoder's own leaks are suppressed.
rm -rf "$build/seeds"
bash fuzz/make_seeds.sh "$build/seeds" "$build/fuzz/make_picture_seeds"
cd "$build"
for target in "${targets[@]}"; do
  echo "== $target"
  mkdir -p "corpus/$target"
  "./fuzz/${target}_fuzz" -max_total_time="${FUZZ_TIME:-20}" -max_len="${max_len[$target]}" \
    -timeout="${timeout[$target]}" -rss_limit_mb="${rss_limit[$target]:-2048}" -malloc_limit_mb="${malloc_limit[$target]:-2048}" -artifact_prefix="crash-$target-" -print_final_stats=1 "$@" \
    "corpus/$target" "seeds/$target"
done
