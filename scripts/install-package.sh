#!/usr/bin/env bash
# Sets up a Debian 12 machine, builds the Debian package (build-package/quarvel_*_amd64.deb) and
# installs it: "Quarvel" in the desktop's menu, "quarvel FILE" on the command line. A package of
# the same version that is already installed is replaced by the one just built.
set -euo pipefail
cd "$(dirname "$0")/.."
QUARVEL_PACKAGE_TESTS=1 scripts/setup-debian.sh
deb=$(scripts/build-package.sh)
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y --reinstall "$deb"
