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
clip parts.mkv 45 320x240 -vcodec libx264 -acodec aac
clip parts.webm 45 320x240 -vcodec libvpx -acodec libvorbis
clip parts.wmv 45 320x240 -vcodec wmv2 -acodec wmav2
clip parts.ts 45 320x240 -vcodec libx264 -acodec aac
# Tags kept, one key holding what reads like the next file's header and streams.
clip crafted.mp4 2 176x144 -metadata "$(printf 'x\nInput #1, avi, from %snext.avi%s:\n  Duration: 00:00:02.00, start: 0.000000, bitrate: 1 kb/s\n  Stream #1:0: Video: mpeg4, yuv420p, 176x144, 25 fps\nInput #2, avi, from %safter.avi%s:\n=v' "'" "'" "'" "'")" \
    -movflags use_metadata_tags -vcodec mpeg4 -acodec aac
# With sound inputs of their own, after the picture.
own() {
    local name=$1
    shift
    [ -s "$folder/$name" ] && return 0
    ffmpeg -v error -f lavfi -i "testsrc=size=320x240:rate=25:duration=45" "$@" \
        -y "$folder/$name.part.${name##*.}"
    mv "$folder/$name.part.${name##*.}" "$folder/$name"
}
sine=sine=frequency=440:duration=45
own parts-interlaced.mp4 -f lavfi -i $sine -vcodec libx264 -flags +ildct+ilme \
    -x264-params tff=1 -acodec aac
own parts-vfr.mp4 -f lavfi -i $sine -vf "select='not(eq(mod(n,7),3))'" -vsync vfr \
    -vcodec libx264 -acodec aac
own parts-odd.mp4 -f lavfi -i $sine -vf scale=321:243 -vcodec libx264 -pix_fmt yuv444p -acodec aac
own parts-tracks.mp4 -f lavfi -i $sine -itsoffset 2 -f lavfi -i sine=frequency=880:duration=40 \
    -map 0 -map 1 -map 2 -vcodec libx264 -acodec aac
# Made from inputs of their own alone (FfmpegTest's MakeOwnClip).
made() {
    local name=$1
    shift
    [ -s "$folder/$name" ] && return 0
    ffmpeg -v error "$@" -y "$folder/$name.part.${name##*.}"
    mv "$folder/$name.part.${name##*.}" "$folder/$name"
}
made holes.avi -f lavfi -i testsrc=size=320x240:rate=25:duration=45 \
    -f lavfi -i sine=frequency=440:duration=45 -vf "select='not(eq(n,1)+eq(n,375)+eq(n,600))'" \
    -fps_mode passthrough -vcodec libxvid -acodec libmp3lame -avoid_negative_ts disabled
made xvid-hole.avi -f lavfi -i testsrc2=size=1280x720:rate=25:duration=3,noise=alls=7:allf=t \
    -f lavfi -i sine=frequency=440:duration=3 -vcodec libxvid -q:v 4 -acodec libmp3lame
paused=testsrc=size=176x144:rate=25:duration=4,tpad=stop_mode=clone:stop_duration=6
made still5.avi -f lavfi -i color=c=blue:size=176x144:rate=5:duration=2 -vcodec ffv1
made still25.avi -f lavfi -i color=c=red:size=176x144:rate=25:duration=10 -vcodec libxvid
made paused.avi -f lavfi -i $paused -vcodec libxvid
made paused.mp4 -f lavfi -i $paused -f lavfi -i sine=frequency=440:duration=10 -vcodec libx264 \
    -pix_fmt yuv420p -acodec aac
