#!/usr/bin/env bash
# Makes the clips that the Windows end-to-end test converts, with Linux's FFmpeg (under Wine
# the test cannot run it): the same names, codecs, lengths and sizes as FfmpegTest makes on
# Linux.
#   tests/e2e/make-clips.sh FOLDER
set -euo pipefail
folder=$1
mkdir -p "$folder"
clip() {
    local name=$1 seconds=$2 size=$3
    shift 3
    [ -s "$folder/$name" ] && return 0
    ffmpeg -v error -f lavfi -i "testsrc=size=$size:rate=25:duration=$seconds" \
        -f lavfi -i "sine=frequency=440:duration=$seconds" "$@" -y "$folder/$name.part.${name##*.}"
    mv "$folder/$name.part.${name##*.}" "$folder/$name"
}
clip clip.avi 2 176x144 -vcodec libxvid -acodec libmp3lame
clip movie.mp4 2 176x144 -vcodec libx264 -acodec aac
clip hd.avi 1 1280x720 -vcodec libxvid -acodec libmp3lame
clip long.avi 60 640x480 -vcodec libxvid -acodec libmp3lame
clip three.avi 4 176x144 -vcodec libxvid -acodec libmp3lame
clip twenty.mkv 20 176x144 -vcodec libx264 -acodec aac
clip parts.avi 45 320x240 -vcodec libxvid -acodec libmp3lame
clip parts.mp4 45 320x240 -vcodec libx264 -acodec aac
