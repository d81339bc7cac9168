#!/usr/bin/env bash
# Builds the Debian package the way Debian builds its own, with the compiler and linker flags of
# dpkg-buildflags (hardening included), into build-package/, and prints the .deb's path.
# Installed-Size counts the package's own files: CPack counts what the converter's links lead to.
set -euo pipefail
cd "$(dirname "$0")/.."
# Every hardening feature, as for a program that opens files from anywhere (bindnow too).
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=None -DBUILD_TESTING=OFF \
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >&2
cmake --build build-package --target quarvel >&2
(cd build-package && rm -f quarvel_*.deb && cpack -G DEB >/dev/null)
deb=$(ls "$PWD"/build-package/quarvel_*_amd64.deb)

tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
dpkg-deb -R "$deb" "$tree"
size=$(du -sk --apparent-size --exclude=DEBIAN "$tree" | cut -f1)
sed -i "s/^Installed-Size: .*/Installed-Size: $size/" "$tree/DEBIAN/control"
dpkg-deb --root-owner-group -Zxz -b "$tree" "$deb" >/dev/null
echo "$deb"
