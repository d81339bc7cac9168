#!/usr/bin/env bash
# Builds the Debian package from build/ (made by scripts/test.sh), checks it, installs it on
# this machine, runs the installed program and a real conversion with its converter, and
# removes it again. CI runs this after the tests; it needs root or sudo.
set -euo pipefail
cd "$(dirname "$0")/.."
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)

(cd build && rm -f quarvel_*.deb && cpack -G DEB >/dev/null)
deb=$(ls build/quarvel_*_amd64.deb)
echo "== Package: $deb ($(du -k "$deb" | cut -f1) KB)"
dpkg-deb --field "$deb" Depends
desktop-file-validate packaging/example.quarvel.Quarvel.desktop
appstreamcli validate --no-net packaging/example.quarvel.Quarvel.metainfo.xml
# Errors fail; warnings are printed.
lintian --fail-on error "$deb"

DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq "./$deb" >/dev/null
trap 'DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get remove -y -qq quarvel >/dev/null' EXIT
test "$(quarvel --version)" = "quarvel 1.5"
desktop-file-validate /usr/share/applications/example.quarvel.Quarvel.desktop
# The desktop's database offers it for AVI files.
gio mime video/x-msvideo | grep -q 'example.quarvel.Quarvel.desktop'
# The installed program starts on a file, offscreen, and stays up.
clip=$(mktemp --suffix=.avi)
ffmpeg -v error -f lavfi -i testsrc=size=176x144:rate=25:duration=1 -vcodec libxvid -y "$clip"
QT_QPA_PLATFORM=offscreen quarvel "$clip" &
program=$!
sleep 2
kill -0 "$program"
kill "$program"
rm -f "$clip"
# Real conversions with the installed program's converter layout.
QUARVEL_TEST_PROGRAM_DIR=/usr/lib/quarvel QT_QPA_PLATFORM=offscreen build/tests/e2e/FfmpegTest
echo "== Package checks passed"
