#!/usr/bin/env bash
# Installs, with apt-get, whatever the build and the tests need that is not installed yet.
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev libgl-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    # The window's Chinese and Japanese texts are measured with a face that has their letters.
    fonts-wqy-microhei
    ffmpeg
    # Listings and the run's journal are JSON.
    nlohmann-json3-dev
    libgtest-dev libbenchmark-dev
    clang-format
    # Some of the end-to-end tests' inputs are written by other programs' muxers.
    mkvtoolnix gstreamer1.0-tools gstreamer1.0-plugins-base gstreamer1.0-plugins-good
    gstreamer1.0-plugins-bad gstreamer1.0-libav mencoder
)
if [ "${QUARVEL_PACKAGE_TESTS:-}" = 1 ]; then
    packages+=(dpkg-dev file lintian desktop-file-utils appstream libglib2.0-bin)
fi
if [ "${QUARVEL_WINDOWS_TESTS:-}" = 1 ]; then
    # dpkg-dev unpacks Qt's source; the offscreen platform under Wine draws with DejaVu; the
    # converter for Windows builds with make, nasm and (for Xvid's release source) autotools;
    # the installer is made by NSIS.
    packages+=(g++-mingw-w64-x86-64-posix wine64 googletest dpkg-dev fonts-dejavu-core
        make nasm autoconf automake libtool nsis)
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends \
    "${missing[@]}"
