#!/usr/bin/env bash
# Installs the Debian packages named as arguments when any is missing (as root), or says the
# one apt-get line to run. Sourced by the run scripts.
set -euo pipefail

ensure_packages() {
  local missing=()
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
  else
    echo "Missing packages. Run:" >&2
    echo "  sudo apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
}

BUILD_PACKAGES=(build-essential cmake pkg-config qt6-base-dev qt6-multimedia-dev libjpeg-dev libheif-dev libraw-dev libgl-dev fonts-dejavu-core qt6-tools-dev)
# xvfb, openbox and xdotool (and the xcb platform plugin) for the tests on an X server of their own;
# libqt6opengl6-dev for Qt's form loader (UiTools), whose CMake package asks for Qt OpenGL's;
# at-spi2-core (the accessibility bus), python3-pyatspi and gir1.2-atspi-2.0 to read the grid as
# a screen reader does (tests/atspi/).
TEST_PACKAGES=(googletest libgtest-dev dbus valgrind xvfb openbox xdotool qt6-qpa-plugins libqt6opengl6-dev
               qt6-image-formats-plugins at-spi2-core python3-pyatspi gir1.2-atspi-2.0)
# Qt's WebP and TIFF readers, for a host that lists those kinds of picture.
DEMO_PACKAGES=(qt6-qpa-plugins qt6-image-formats-plugins)
FUZZ_PACKAGES=(clang libclang-rt-dev qt6-image-formats-plugins)
# For the ThreadSanitizer build, which clang-tidy checks as it compiles (run-tests.sh --thread).
THREAD_CHECK_PACKAGES=(clang libclang-rt-dev clang-tidy)
# gdk-pixbuf-thumbnailer, GNOME's thumbnailer the JPEG page is measured against, is in libgdk-pixbuf2.0-bin;
# heif-thumbnailer and exiftool, which the HEIC and raw pages are measured against.
BENCH_PACKAGES=(libjpeg-turbo-progs libvips-tools libgdk-pixbuf2.0-bin findutils qt6-image-formats-plugins
                heif-thumbnailer libimage-exiftool-perl)
PACKAGE_CHECK_PACKAGES=(libvips-tools)
# For the Debian packages (scripts/make-debian-packages.sh): dpkg-shlibdeps, lintian, qtpaths6.
DEBIAN_PACKAGE_PACKAGES=(dpkg-dev lintian file qt6-base-dev-tools)
# For the API reference (cmake --build build --target api-docs); not needed to build or test.
DOCS_PACKAGES=(doxygen)
# For the PyQt6 module (scripts/build-python-module.sh): Debian's PyQt6, its bindings' .sip files,
# sip and PyQt-builder, and qmake6, which builds the generated code.
PYTHON_PACKAGES=(python3-pyqt6 pyqt6-dev sip-tools python3-pyqtbuild qmake6)
