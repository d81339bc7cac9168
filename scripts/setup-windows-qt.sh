#!/usr/bin/env bash
# Builds Qt for 64-bit Windows, static, from Debian's own source of the qt6-base that the Linux
# build uses, with Debian's MinGW-w64, into a cache folder outside the clone. Does nothing when
# a good build is already there. Prints where it is:
#   scripts/setup-windows-qt.sh     # the prefix; CMake takes its lib/cmake/Qt6/qt.toolchain.cmake
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
. "$repo/scripts/lib/debian-source.sh"
version=$(dpkg-query -W -f='${Version}' qt6-base-dev | sed 's/+.*//')
# What the program needs; everything else is off, which keeps the build short. The windows
# platform plugin needs dynamicgl off once OpenGL is, and Debian's tarball lacks the wintab
# header that tablet events need.
options=(-DBUILD_SHARED_LIBS=OFF -DCMAKE_BUILD_TYPE=Release -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_TESTS=OFF -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF
    -DFEATURE_opengl=OFF -DINPUT_opengl=no -DFEATURE_dynamicgl=OFF -DFEATURE_vulkan=OFF
    -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_printsupport=OFF -DFEATURE_jpeg=OFF
    -DFEATURE_tabletevent=OFF)
tag=$(printf '%s\n' "${options[@]}" | sha1sum | cut -c1-8)
cache=${QUARVEL_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/quarvel}
prefix=$cache/qt-$version-mingw64-static-$tag
if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

start=$SECONDS
work=$cache/qt-$version-work
mkdir -p "$work"
echo "== Qt $version for Windows: fetching the source through apt" >&2
source_dir=$(debian_source "$work" "qt6-base=$(dpkg-query -W -f='${Version}' qt6-base-dev)")

echo "== Qt $version for Windows: configuring ($source_dir)" >&2
# The whole list is read first: a grep that stops at its first match would end dpkg with
# SIGPIPE, which pipefail makes this script's failure.
host_files=$(dpkg -L qt6-base-dev)
host_cmake=$(dirname "$(grep -m1 '/cmake/Qt6$' <<<"$host_files")")
cmake -S "$source_dir" -B "$work/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$repo/cmake/mingw-w64-x86_64.cmake" -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$host_cmake" "${options[@]}" >"$work/configure.log"
echo "== Qt $version for Windows: building (this takes a while)" >&2
cmake --build "$work/build" >"$work/build.log"
cmake --install "$work/build" >"$work/install.log"
# The licence texts go along with the build: a program linked with it must carry them.
mkdir -p "$prefix/licenses"
cp "$source_dir"/LICENSES/*.txt "$prefix/licenses/"
cp "$source_dir/debian/copyright" "$prefix/licenses/qt6-base-copyright.txt"
echo "Debian source package qt6-base version $(dpkg-query -W -f='${Version}' qt6-base-dev)," \
    "configured with ${options[*]}" >"$prefix/SOURCE.txt"
touch "$prefix/.complete"
rm -rf "$work"  # some 3 GB of source and objects; the installed Qt is all that is used
echo "== Qt $version for Windows built in $((SECONDS - start)) s" >&2
echo "$prefix"
