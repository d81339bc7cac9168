#!/usr/bin/env bash
# Makes the rate table's clips: 31 s of Xvid AVI at every standard rate, each with a frame
# missing near its start (as libxvid leaves a frame not coded), a hole of a few frames at 10 s,
# and a frame missing where two parts meet at 25 fps (libxvid's AVI has it at the second part's
# first frame). Made with Linux's FFmpeg; files already there are kept.
#   tests/e2e/make-gaps.sh FOLDER
# The same holes at three rates in the other containers users bring: H.264 in Matroska and
# MPEG-TS, VP8 in WebM, WMV in ASF, MPEG-2 in a program stream; and variable-rate H.264 as a
# phone makes it (every second frame dropped from 10 s to 20 s) in MP4 and Matroska.
# Names: gap-RATE.avi, RATE as FFmpeg writes it with "_" for "/" ("30000_1001"); gap-RATE.mkv
# and so on; vfr-RATE.mp4, vfr-RATE.mkv.
set -euo pipefail
folder=$1
mkdir -p "$folder"
cd "$folder"
seconds=31
holes="not(eq(n,1))*not(between(t,9.9,10.1))*not(eq(n,387))"
make() {
    local name=$1 rate=$2 select=$3
    shift 3
    [ -s "$name" ] && return 0
    ffmpeg -nostdin -v error -y -f lavfi -i "testsrc=size=128x96:rate=$rate:duration=$seconds" \
        -f lavfi -i "sine=frequency=440:duration=$seconds" -vf "select='$select'" \
        -fps_mode passthrough "$@" "part-$name"
    mv "part-$name" "$name"
}
# Each clip made beside the others; any that fails fails the whole.
made=()
clip() {
    make "$@" &
    made+=($!)
}
for rate in 24000/1001 24 25 30000/1001 30 50 60000/1001; do
    clip "gap-${rate/\//_}.avi" "$rate" "$holes" -vcodec libxvid -acodec libmp3lame
done
slower="not(eq(n,1))*(lt(t,10)+gt(t,20)+not(mod(n,2)))"
for rate in 24000/1001 25 30000/1001; do
    name=${rate/\//_}
    clip "gap-$name.mkv" "$rate" "$holes" -vcodec libx264 -acodec aac
    clip "gap-$name.webm" "$rate" "$holes" -vcodec libvpx -acodec libvorbis
    clip "gap-$name.wmv" "$rate" "$holes" -vcodec wmv2 -acodec wmav2
    clip "gap-$name.ts" "$rate" "$holes" -vcodec libx264 -acodec aac
    clip "gap-$name.mpg" "$rate" "$holes" -vcodec mpeg2video -acodec mp2
    clip "vfr-$name.mp4" "$rate" "$slower" -vcodec libx264 -acodec aac
    clip "vfr-$name.mkv" "$rate" "$slower" -vcodec libx264 -acodec aac
done
for pid in "${made[@]}"; do
    wait "$pid"
done
