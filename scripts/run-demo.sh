#!/usr/bin/env bash
# Builds and runs the demo host on the bundled sample pictures or on the folder given.
#   scripts/run-demo.sh [folder] [--screenshot out.png]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${DEMO_PACKAGES[@]}"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF >/dev/null
cmake --build build -j"$(nproc)" --target vuekit07_demo
exec build/demo/vuekit07_demo "$@"
