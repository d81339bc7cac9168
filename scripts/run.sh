#!/usr/bin/env bash
# Sets up a Debian 12 machine, builds the program and opens its window, with the files named
# after it (scripts/run.sh clip.avi): names are taken from the folder it is run in.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
(
    cd "$root"
    scripts/setup-debian.sh
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
    cmake --build build --target quarvel
)
exec "$root/build/bin/quarvel" "$@"
