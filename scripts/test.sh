#!/usr/bin/env bash
# Sets up a Debian 12 machine, builds everything and runs every test headless. Where the
# MinGW-w64 cross compiler and Wine are installed (QUARVEL_WINDOWS_TESTS=1 installs them), the
# whole program, its release zip and its tests are also built for 64-bit Windows, with a static
# Qt for Windows and the converter for Windows built once from Debian's source into a cache
# outside the clone, and the tests run under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-debian.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON
cmake --build build
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure --timeout 600

if command -v x86_64-w64-mingw32-g++-posix >/dev/null &&
    { [ -x /usr/lib/wine/wine64 ] || command -v wine64 >/dev/null; }; then
    echo "== Windows (64-bit, under Wine): quarvel.exe, the job library and every test that runs there"
    start=$SECONDS
    # The first run builds Qt and the converter for Windows, later runs reuse them.
    qt=$(scripts/setup-windows-qt.sh)
    converter=$(scripts/setup-windows-ffmpeg.sh)
    # A build folder made for the job library alone cannot change its toolchain.
    if [ -f build-windows/CMakeCache.txt ] && ! grep -q qt.toolchain build-windows/CMakeCache.txt; then
        rm -rf build-windows
    fi
    cmake -S . -B build-windows -G Ninja -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
        -DQT_CHAINLOAD_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" -DQUARVEL_JOB_ONLY=OFF \
        -DQUARVEL_WINDOWS_CONVERTER="$converter" -DBUILD_TESTING=ON -DCMAKE_BUILD_TYPE=Release
    cmake --build build-windows
    ctest --test-dir build-windows --output-on-failure --timeout 600
    echo "== Windows stage took $((SECONDS - start)) s"
else
    echo "== Windows stage skipped: MinGW-w64 or Wine is not installed (QUARVEL_WINDOWS_TESTS=1 installs them)"
fi
