#!/usr/bin/env bash
# Makes the Debian packages of the library in build/packages/: libvuekit07-1 (the shared library),
# libvuekit07-dev (headers, CMake package, pkg-config file) and vuekit07-designer-plugin (Qt
# Designer's widget box entry); lintian must find no error in them. build/ is configured for the
# prefix /usr, which compiles nothing again.
#   scripts/make-debian-packages.sh            make and check the packages
#   scripts/make-debian-packages.sh --install  also (as root) install them with apt-get, build the
#                                              example host against the installed files alone, run
#                                              it offscreen on sample pictures, and remove them again
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${DEBIAN_PACKAGE_PACKAGES[@]}"

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
cmake --build build -j"$(nproc)"
rm -rf build/packages
(cd build && cpack -G DEB -B packages >/dev/null)
packages=(build/packages/*.deb)
[ ${#packages[@]} -eq 3 ] || { echo "make-debian-packages: expected 3 packages, made ${#packages[@]}" >&2; exit 1; }
# Only lintian's errors fail; its warnings are shown (but that a first upload closes no bug report).
report=$(lintian --fail-on error --suppress-tags initial-upload-closes-no-bugs "${packages[@]}" 2>&1) ||
  { echo "$report" >&2; echo "make-debian-packages: lintian found errors" >&2; exit 1; }
grep -v "running with root privileges" <<<"$report" || true
echo "make-debian-packages: ${packages[*]}"
[ "${1:-}" = "--install" ] || exit 0

[ "$(id -u)" -eq 0 ] || { echo "make-debian-packages: --install needs root" >&2; exit 1; }
work=$(mktemp -d)
names=(libvuekit07-1 libvuekit07-dev vuekit07-designer-plugin)
cleanup() {
  DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq "${names[@]}" >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${packages[@]/#/./}" >/dev/null

# The example host finds the package where Debian installed it: no prefix is given.
cmake -S examples/host -B "$work/host" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$work/host" -j"$(nproc)" >/dev/null
ldd "$work/host/vuekit07_host" | grep -qE "libVUEKIT07.so.1 => (/usr)?/lib/" ||
  { echo "make-debian-packages: the example does not load the installed library" >&2; exit 1; }
mkdir -p "$work/pictures" "$work/cache" "$work/config" "$work/runtime"
chmod 700 "$work/runtime"
cp resources/samples/sample-01.jpg resources/samples/sample-08.bmp resources/samples/sample-11.gif "$work/pictures/"
status=$(XDG_CACHE_HOME="$work/cache" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" \
  QT_QPA_PLATFORM=offscreen "$work/host/vuekit07_host" "$work/pictures" --screenshot "$work/host.png")
grep -qx "status: 3 pictures, page 1 of 1" <<<"$status" ||
  { echo "make-debian-packages: unexpected status of the installed example: $status" >&2; exit 1; }
plugins=$(qtpaths6 --query QT_INSTALL_PLUGINS)
[ -f "$plugins/designer/libvuekit07designer.so" ] ||
  { echo "make-debian-packages: the designer plugin is not in Qt's plugin folder $plugins" >&2; exit 1; }
echo "make-debian-packages: installed with apt-get; the example host built against them alone showed $status"
