#!/usr/bin/env bash
# Builds the Debian package (scripts/build-package.sh), checks it, installs it on this machine,
# runs the installed program and a real conversion with its converter (the end-to-end test of
# build/, made by scripts/test.sh), and removes it again. CI runs this after the tests; it needs
# root or sudo.
set -euo pipefail
cd "$(dirname "$0")/.."
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)

deb=$(scripts/build-package.sh)
echo "== Package: $deb ($(du -k "$deb" | cut -f1) KB, installed $(dpkg-deb --field "$deb" Installed-Size) KB)"
dpkg-deb --field "$deb" Depends
desktop-file-validate packaging/example.quarvel.Quarvel.desktop
appstreamcli validate --no-net packaging/example.quarvel.Quarvel.metainfo.xml
# Everything lintian finds, down to its pedantic tags, fails, but for what the package's
# overrides explain (packaging/lintian-overrides).
lintian --pedantic --fail-on error,warning,info,pedantic "$deb"
# Built with Debian's hardening flags: read-only relocations bound at once, a position-
# independent program, stack protection and fortified calls.
program=$(dirname "$deb")/bin/quarvel
headers=$(readelf -hldW "$program")
symbols=$(nm -D "$program")
grep -q GNU_RELRO <<<"$headers"
grep -q BIND_NOW <<<"$headers"
grep -q 'DYN (Position-Independent Executable' <<<"$headers"
grep -q __stack_chk_fail <<<"$symbols"
grep -q '_chk@' <<<"$symbols"

DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --reinstall "$deb" >/dev/null
trap 'DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get remove -y -qq quarvel >/dev/null' EXIT
test "$(quarvel --version)" = "quarvel 1.5"
desktop-file-validate /usr/share/applications/example.quarvel.Quarvel.desktop
# The installed program and its desktop entry speak the user's language.
help=$(LANGUAGE=de quarvel --help)
grep -q 'Konvertiert Xvid-AVI-Dateien' <<<"$help"
grep -q '^Comment\[ja\]=' /usr/share/applications/example.quarvel.Quarvel.desktop
# The desktop's database offers it for AVI files.
# Read whole first: grep -q stops at its match, and the writer's broken pipe would fail the run.
mime=$(gio mime video/x-msvideo)
grep -q 'example.quarvel.Quarvel.desktop' <<<"$mime"
# The installed program starts on a file, offscreen, and stays up.
clip=$(mktemp --suffix=.avi)
ffmpeg -v error -f lavfi -i testsrc=size=176x144:rate=25:duration=1 -vcodec libxvid -y "$clip"
QT_QPA_PLATFORM=offscreen quarvel "$clip" &
program=$!
sleep 2
kill -0 "$program"
kill "$program"
rm -f "$clip"
# Real conversions with the installed program's converter layout: every kind, Video to Xvid, a
# queue and Stop. The property table's 300 conversions exercise the rules, which the test run
# has already passed with the same converter.
functions=$(QT_QPA_PLATFORM=offscreen build/tests/e2e/FfmpegTest -functions 2>/dev/null |
    sed 's/()$//' | grep -vx everyPropertyThroughEveryKind)
# shellcheck disable=SC2086 # one argument a function
QUARVEL_TEST_PROGRAM_DIR=/usr/lib/quarvel QT_QPA_PLATFORM=offscreen build/tests/e2e/FfmpegTest $functions
echo "== Package checks passed"
