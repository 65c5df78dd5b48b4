#!/usr/bin/env bash
# Builds and runs the benchmark programs; each prints its figures and ratios.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${BENCH_PACKAGES[@]}"
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build-bench -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
for bench in build-bench/bench/*_bench; do
  echo "== $(basename "$bench")"
  "$bench"
done
