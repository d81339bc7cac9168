#!/usr/bin/env bash
# Draws the Windows build's window under Wine at 96, 144 and 192 dpi (Wine's LogPixels, as
# Windows' 100 %, 150 % and 200 % scaling) on an Xvfb display, in a Wine prefix of its own,
# and writes docs/window-windows.png (96 dpi) and docs/window-windows-<dpi>dpi.png:
#   scripts/windows-screenshots.sh [build-windows]
# Needs the Windows build (quarvel_screenshot.exe), wine64 and Xvfb (packages wine64, xvfb).
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$repo/build-windows}" && pwd)
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
shot=$(find "$build" -maxdepth 2 -name quarvel_screenshot.exe | head -n 1)
export WINEPREFIX=$build/screenshot-prefix WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
mkdir -p "$WINEPREFIX"

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1600x1600x24 -nolisten tcp &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
export DISPLAY=$display
sleep 1

for dpi in 96 144 192; do
    "$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d $dpi /f >/dev/null
    "$wine" reg add 'HKCC\Software\Fonts' /v LogPixels /t REG_DWORD /d $dpi /f >/dev/null
    # The settings are read when Wine starts: the prefix's processes end first.
    "$wineserver" -k 2>/dev/null || true
    # Wine's virtual desktop draws the frame; the tool takes the window with it.
    QUARVEL_SCREENSHOT_FRAME=1 "$wine" explorer /desktop=shot,1500x1500 \
        "$shot" -platform windows "$build/shot-$dpi.png"
    name=window-windows-${dpi}dpi.png
    [ $dpi = 96 ] && name=window-windows.png
    cp "$build/shot-$dpi.png" "$repo/docs/$name"
    echo "docs/$name"
done
"$wineserver" -k 2>/dev/null || true
