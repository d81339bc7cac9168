#!/usr/bin/env bash
# Makes the rate table's clips: 31 s at every standard rate and a variable one, in each
# container users bring, each with a frame missing near its start (as libxvid leaves a frame not
# coded), a hole of a few frames at 10 s, and a frame missing where two parts meet at 25 fps
# (libxvid's AVI has it at the second part's first frame). Made with Linux's FFmpeg; files
# already there are kept.
#   tests/e2e/make-gaps.sh FOLDER
# Names: gap-RATE.SUFFIX, RATE as FFmpeg writes it with "_" for "/" ("30000_1001"), or "vfr".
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
    name=gap-${rate/\//_}
    clip "$name.avi" "$rate" "$holes" -vcodec libxvid -acodec libmp3lame
    clip "$name.mp4" "$rate" "$holes" -vcodec libx264 -preset veryfast -pix_fmt yuv420p -acodec aac
    clip "$name.mkv" "$rate" "$holes" -vcodec libx264 -preset veryfast -pix_fmt yuv420p -acodec aac
    clip "$name.wmv" "$rate" "$holes" -vcodec wmv2 -acodec wmav2
    clip "$name.ts" "$rate" "$holes" -vcodec mpeg2video -acodec mp2
done
# A phone's variable rate: frames of a 30 fps clock, one in seven missing throughout.
vfr="$holes*not(eq(mod(n,7),3))"
clip gap-vfr.mp4 30 "$vfr" -vcodec libx264 -preset veryfast -pix_fmt yuv420p -acodec aac
clip gap-vfr.mkv 30 "$vfr" -vcodec libx264 -preset veryfast -pix_fmt yuv420p -acodec aac
