#!/usr/bin/env bash
# Makes the rate table's clips: 31 s of Xvid AVI at every standard rate, each with a frame
# missing near its start (as libxvid leaves a frame not coded), a hole of a few frames at 10 s,
# and a frame missing where two parts meet at 25 fps (libxvid's AVI has it at the second part's
# first frame). Made with Linux's FFmpeg; files already there are kept.
#   tests/e2e/make-gaps.sh FOLDER
# Names: gap-RATE.avi, RATE as FFmpeg writes it with "_" for "/" ("30000_1001").
set -euo pipefail
folder=$1
mkdir -p "$folder"
cd "$folder"
seconds=31
holes="not(eq(n,1))*not(between(t,9.9,10.1))*not(eq(n,387))"
clip() {
    local name=$1 rate=$2 select=$3 suffix=${1##*.}
    shift 3
    [ -s "$name" ] && return 0
    ffmpeg -nostdin -v error -y -f lavfi -i "testsrc=size=128x96:rate=$rate:duration=$seconds" \
        -f lavfi -i "sine=frequency=440:duration=$seconds" -vf "select='$select'" \
        -fps_mode passthrough "$@" "part.$suffix"
    mv "part.$suffix" "$name"
}
for rate in 24000/1001 24 25 30000/1001 30 50 60000/1001; do
    clip "gap-${rate/\//_}.avi" "$rate" "$holes" -vcodec libxvid -acodec libmp3lame
done
