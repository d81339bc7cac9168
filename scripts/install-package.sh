#!/usr/bin/env bash
# Sets up a Debian 12 machine, builds the Debian package (build-package/quarvel_*_amd64.deb) and
# installs it: "Quarvel" in the desktop's menu, "quarvel FILE" on the command line.
set -euo pipefail
cd "$(dirname "$0")/.."
QUARVEL_PACKAGE_TESTS=1 scripts/setup-debian.sh
cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build build-package --target quarvel
(cd build-package && rm -f quarvel_*.deb && cpack -G DEB)
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y "./$(ls build-package/quarvel_*_amd64.deb)"
