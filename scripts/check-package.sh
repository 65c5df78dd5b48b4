#!/usr/bin/env bash
# Installs the library into a temporary prefix, then checks the package as a host sees it: the
# example host of examples/host/ configures and builds against the installed CMake package alone,
# in strict C++17 and in the compiler's default standard (the installed headers are C++17, the
# library's own code C++20), runs offscreen on a folder of sample pictures and draws thumbnails
# into a PNG; a folder that is missing reaches the host as an error it catches; pkg-config finds
# the library, and a program that includes every installed header builds with its flags alone,
# strict C++17 and pedantic warnings as errors included; and the shared library exports nothing
# but what the installed headers declare. Builds in build/, as
# scripts/run-tests.sh does (after it, nothing is left to build); everything else lives in a
# temporary folder that is removed.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${DEMO_PACKAGES[@]}" "${PACKAGE_CHECK_PACKAGES[@]}"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix

fail() {
  echo "check-package: $*" >&2
  [ ! -s "$work/host.log" ] || { echo "what the example wrote to its error output:" >&2; cat "$work/host.log" >&2; }
  exit 1
}

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON >/dev/null
cmake --build build -j"$(nproc)"
cmake --install build --prefix "$prefix" >/dev/null

# The example is held to the warnings of our own code (errors when VUEKIT07_WERROR=ON, as in CI).
# It is built twice: in strict C++17, the least the package asks for, and in the standard the
# compiler uses when given none, as a host that sets none builds it. Their compile commands show
# that each got what it says.
example_flags="-Wall -Wextra"
[ "${VUEKIT07_WERROR:-}" != ON ] || example_flags+=" -Werror"
build_example() { # build folder, then CMake settings of its own
  local folder=$1
  shift
  cmake -S examples/host -B "$folder" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_CXX_FLAGS="$example_flags" -DCMAKE_EXPORT_COMPILE_COMMANDS=ON "$@" >/dev/null
  cmake --build "$folder" -j"$(nproc)"
}
build_example "$work/host-cxx17" -DCMAKE_CXX_STANDARD=17 -DCMAKE_CXX_EXTENSIONS=OFF
grep -q -- '-std=c++17 ' "$work/host-cxx17/compile_commands.json" || fail "the C++17 build of the example was given no -std=c++17"
build_example "$work/host"
# The package adds a standard flag only for a compiler whose default is older than C++17.
default_standard=$("${CXX:-c++}" -dM -E -x c++ /dev/null | awk '$2 == "__cplusplus" { sub(/L$/, "", $3); print $3 }')
[ "$default_standard" -lt 201703 ] || ! grep -q -- '-std=' "$work/host/compile_commands.json" ||
  fail "the example built in the compiler's default standard was given a -std flag"
host=$work/host/vuekit07_host
libraries=$(ldd "$host")
grep -q "libVUEKIT07.so.1 => $prefix/" <<<"$libraries" || fail "the example does not load the installed library"

# The example runs as a host would, with the desktop's caches and run-time folder kept in here.
mkdir -p "$work/pictures" "$work/cache" "$work/config" "$work/runtime"
chmod 700 "$work/runtime"
cp resources/samples/sample-01.jpg resources/samples/sample-02.jpg resources/samples/sample-08.bmp \
   resources/samples/sample-11.gif "$work/pictures/"
run_host() {
  XDG_CACHE_HOME="$work/cache" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" \
    QT_QPA_PLATFORM=offscreen "$host" "$@" 2>>"$work/host.log"
}

output=$(run_host "$work/pictures" --screenshot "$work/host.png") || fail "the example failed: $output"
grep -qx "status: 4 pictures, page 1 of 1" <<<"$output" || fail "unexpected status of the example: $output"
[ -s "$work/host.png" ] || fail "the example wrote no picture"
# The window's own parts are grey; the share of strongly coloured pixels tells whether thumbnails
# were drawn (about 3 % of the window for these four pictures, under 0.3 % without them).
vips colourspace "$work/host.png" "$work/lch.v" lch
vips extract_band "$work/lch.v" "$work/chroma.v" 1
vips relational_const "$work/chroma.v" "$work/coloured.v" more 30
coloured=$(vips avg "$work/coloured.v")
awk -v share="$coloured" 'BEGIN { exit !(share / 255 > 0.01) }' ||
  fail "the example's picture shows no thumbnails (coloured share $(awk -v s="$coloured" 'BEGIN { print s / 255 }'))"

output=$(run_host "$work/missing" --screenshot "$work/missing.png") || fail "the example failed: $output"
grep -q "^status: Error 76: " <<<"$output" || fail "a missing folder did not reach the host as error 76: $output"

# A program that includes every installed header, built with nothing but pkg-config's flags, links
# the installed library and runs: in the compiler's default standard and in strict C++17, each
# with pedantic warnings as errors. It compares file identities as a host written in C++17 would.
# The library folder under the prefix follows the prefix the build is configured for (lib, or
# lib/<multiarch> once scripts/make-debian-packages.sh set /usr).
libdir=$(dirname "$(find "$prefix" -name libVUEKIT07.so -print -quit)")
export PKG_CONFIG_PATH=$libdir/pkgconfig
flags=$(pkg-config --cflags --libs vuekit07) || fail "pkg-config does not find vuekit07"
(cd "$prefix/include/VueKit07" && find . -name '*.h' | sed 's|^\./||' | sort | sed 's/.*/#include "&"/') >"$work/title.cpp"
grep -q '"control/ctlThumbViewA.h"' "$work/title.cpp" || fail "the installed headers are not under $prefix/include/VueKit07"
cat >>"$work/title.cpp" <<'EOF'
#include <cstdio>
static_assert(vk::FileIdentity{} == vk::FileIdentity{} && vk::FileIdentity{1} != vk::FileIdentity{});
int main() { std::puts(qPrintable(vk::libraryTitle())); }
EOF
for standard in "" -std=c++17; do
  # shellcheck disable=SC2086 # the flags are words of their own
  g++ $standard -Wall -Wextra -Werror -pedantic -fPIC "$work/title.cpp" -o "$work/title" $flags ||
    fail "cannot build every installed header with pkg-config's flags ${standard:-in the default standard}: $flags"
  title=$(LD_LIBRARY_PATH="$(pkg-config --variable=libdir vuekit07)" "$work/title") || fail "the pkg-config program failed"
  [ "$title" = "VUEKIT07 Thumbnail Browser" ] || fail "unexpected library title from the pkg-config program: $title"
done

# Every exported symbol belongs to a class or function the installed headers mark for export;
# what remains are the linker's own symbols and template instances of the standard library.
library=$(realpath "$libdir/libVUEKIT07.so")
public=$(grep -rhoE '(class|struct) VUEKIT07_EXPORT [A-Za-z_]+|VUEKIT07_EXPORT [^(]* [A-Za-z_]+\(' "$prefix/include/VueKit07" |
         sed -E 's/.* ([A-Za-z_]+)\(?$/\1/' | sort -u)
symbols=$(nm -D --defined-only "$library" | awk '{ print $3 }' | c++filt)
unexpected=$(sed -E 's/^(typeinfo name for|typeinfo for|vtable for|VTT for|construction vtable for|guard variable for|(non-)?virtual thunk to|covariant return thunk to) //' <<<"$symbols" |
  awk -v public="$public" 'BEGIN { n = split(public, names, "\n"); for (i = 1; i <= n; i++) allowed[names[i]] = 1 }
       /^(std::|__gnu_cxx::|_)/ { next }
       { name = $0; sub(/[(<].*/, "", name); split(name, part, "::")
         key = part[1] == "vk" ? part[2] : part[1]
         if (!(key in allowed)) print }')
[ -z "$unexpected" ] || fail "the library exports symbols outside its public headers:
$unexpected"

echo "check-package: installed, the example built in C++17 and in the default standard and drew its thumbnails," \
     "every installed header builds as C++17 with pkg-config's flags;" \
     "the library exports $(wc -l <<<"$symbols") symbols, all of its public interface"
