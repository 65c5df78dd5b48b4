#!/usr/bin/env bash
# Builds the PyQt6 module vuekit07 (python/) against the library built in build/: the library's
# run-time and development files are installed into build/python/prefix (nothing of the library is
# compiled again), sip-install generates the bindings and builds them with qmake into
# build/python/site, the module finding the library there by its run path. Then
#   PYTHONPATH=build/python/site /usr/bin/python3 examples/python/host.py [folder]
#   scripts/build-python-module.sh          build the module
#   scripts/build-python-module.sh --test   also run tests/python offscreen (CI does)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${PYTHON_PACKAGES[@]}"

# Debian's interpreter, the one python3-pyqt6 is installed for (a python3 earlier on PATH may be
# another one).
python=/usr/bin/python3
root=$PWD
out=$root/build/python
prefix=$out/prefix

[ -f build/CMakeCache.txt ] || cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON >/dev/null
cmake --build build -j"$(nproc)" --target vuekit07
rm -rf "$prefix"
for component in runtime development; do
  cmake --install build --prefix "$prefix" --component "$component" >/dev/null
done
libdir=$(dirname "$(find "$prefix" -name libVUEKIT07.so -print -quit)")

# The bridge and the generated code are held to -Wall -Wextra (qmake's warn_on), errors when
# VUEKIT07_WERROR=ON, as in CI.
werror=()
[ "${VUEKIT07_WERROR:-}" != ON ] || werror=(--qmake-setting "QMAKE_CXXFLAGS += -Werror")
started=$(date +%s)
(cd python && /usr/bin/sip-install --build-dir "$out/work" --target-dir "$out/site" \
  --qmake /usr/bin/qmake6 --jobs "${VUEKIT07_JOBS:-$(nproc)}" \
  --qmake-setting "INCLUDEPATH += $prefix/include/VueKit07 $root/python" \
  --qmake-setting "LIBS += -L$libdir -lVUEKIT07" \
  --qmake-setting "QMAKE_RPATHDIR += $libdir" "${werror[@]}" >"$out/sip-install.log" 2>&1) ||
  { cat "$out/sip-install.log" >&2; echo "build-python-module: sip-install failed" >&2; exit 1; }
echo "build-python-module: built $out/site/vuekit07 in $(($(date +%s) - started)) s"

[ "${1:-}" = "--test" ] || exit 0
# The tests keep the desktop's caches, settings and run-time folder in a temporary folder, and
# Python writes no compiled files into the tree.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/cache" "$work/config" "$work/data" "$work/runtime"
chmod 700 "$work/runtime"
XDG_CACHE_HOME="$work/cache" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" \
  XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=offscreen PYTHONPATH="$out/site" PYTHONDONTWRITEBYTECODE=1 \
  "$python" -m unittest discover -s tests/python -v
