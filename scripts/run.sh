#!/usr/bin/env bash
# Sets up a Debian 12 machine, builds the program and opens its window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-debian.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target quarvel
exec build/bin/quarvel
