#!/usr/bin/env bash
# Makes the property corpus: short files of the kinds users bring, each with one property that
# a fixed command would get wrong, made with Linux's FFmpeg and, where they are installed, with
# other programs' muxers (mkvmerge, GStreamer). Files already there are kept.
#   tests/e2e/make-corpus.sh FOLDER
set -euo pipefail
folder=$1
mkdir -p "$folder"
cd "$folder"
ff() {
    ffmpeg -nostdin -v error -y "$@"
}
# make NAME COMMAND...: runs COMMAND with $out set to a temporary name, then names it NAME.
make() {
    local name=$1
    shift
    [ -s "$name" ] && return 0
    out=part.$name
    "$@"
    mv "$out" "$name"
}
picture=testsrc=rate=25:duration=2
sound=sine=frequency=440:duration=2

# RGB at an odd width and height (FFV1), with 16-bit PCM.
rgb() { ff -f lavfi -i "$picture:size=321x241" -f lavfi -i "$sound" -vcodec ffv1 -pix_fmt bgr0 -acodec pcm_s16le -ac 2 "$out"; }
make rgb.mkv rgb
# Interlaced PAL 16:9 MPEG-2 in MPEG-TS, top field first, starting 1.4 s in as TV does.
interlaced() {
    ff -f lavfi -i "testsrc=size=720x576:rate=50:duration=2" -f lavfi -i "$sound" \
        -vf "tinterlace=4,setfield=tff" -vcodec mpeg2video -flags +ilme+ildct -top 1 -b:v 3M \
        -aspect 16:9 -acodec mp2 -f mpegts "$out"
}
make interlaced.ts interlaced
# A video stream that starts two hours after the sound.
late() {
    ff -itsoffset 7200 -f lavfi -i "$picture:size=320x240" -f lavfi -i "$sound" \
        -vcodec libx264 -pix_fmt yuv420p -acodec aac "$out"
}
make late.mkv late
# H.264 4:4:4 with AAC; 10-bit H.264; 10-bit HEVC.
h444() { ff -f lavfi -i "$picture:size=320x240" -f lavfi -i "$sound" -vcodec libx264 -pix_fmt yuv444p -acodec aac "$out"; }
make h444.mp4 h444
h10() { ff -f lavfi -i "$picture:size=320x240" -f lavfi -i "$sound" -vcodec libx264 -pix_fmt yuv420p10le -acodec aac "$out"; }
make h10.mkv h10
hevc() { ff -f lavfi -i "$picture:size=320x240" -vcodec libx265 -x265-params log-level=error -pix_fmt yuv420p10le "$out"; }
make hevc.mkv hevc
# 4:2:2 full-range MJPEG with 8-bit PCM at 11,025 Hz.
mjpeg() {
    ff -f lavfi -i "$picture:size=320x240" -f lavfi -i "$sound:sample_rate=11025" -vcodec mjpeg \
        -pix_fmt yuvj422p -acodec pcm_u8 -ac 1 "$out"
}
make mjpeg.avi mjpeg
# 5 frames a second without sound; 12 a second with sound; 60 a second with 7.1 at 96 kHz.
slow() { ff -f lavfi -i "testsrc=size=320x240:rate=5:duration=2" -vcodec libx264 -pix_fmt yuv444p "$out"; }
make silent5.mp4 slow
twelve() { ff -f lavfi -i "testsrc=size=320x240:rate=12:duration=2" -f lavfi -i "$sound" -vcodec mpeg4 -acodec libmp3lame "$out"; }
make r12.avi twelve
fast() {
    ff -f lavfi -i "testsrc=size=320x240:rate=60:duration=2" -f lavfi -i "$sound:sample_rate=96000" \
        -filter_complex "[1]pan=7.1|c0=c0|c1=c0|c2=c0|c3=c0|c4=c0|c5=c0|c6=c0|c7=c0[a]" \
        -map 0:v -map "[a]" -vcodec libx264 -pix_fmt yuv420p -acodec pcm_s16le "$out"
}
make s71.mkv fast
# A phone's variable rate on a 90 kHz time base, with 8 kHz mono sound.
vfr() {
    ff -f lavfi -i "testsrc=size=320x240:rate=30:duration=2" -f lavfi -i "$sound:sample_rate=8000" \
        -vf "setpts='(N/30+if(gt(N,30),0.3,0))/TB'" -fps_mode vfr -vcodec libx264 -pix_fmt yuv420p \
        -video_track_timescale 90000 -ac 1 -acodec aac "$out"
}
make vfr.mp4 vfr
# A phone video turned a quarter: the picture is stored 320x240 and shown 240x320.
rotated() {
    ff -f lavfi -i "$picture:size=320x240" -f lavfi -i "$sound" -vcodec libx264 -pix_fmt yuv420p \
        -acodec aac rotating.mp4
    ff -i rotating.mp4 -c copy -metadata:s:v:0 rotate=90 "$out"
    rm rotating.mp4
}
make rot.mp4 rotated
# Sound alone with a cover picture; 5.1 at 96 kHz; two sound tracks with their languages.
cover() {
    ff -f lavfi -i "$sound" -f lavfi -i "testsrc=size=300x300:duration=1" -map 0 -map 1 \
        -acodec libmp3lame -vcodec mjpeg -frames:v 1 -disposition:v attached_pic "$out"
}
make cover.mp3 cover
surround() {
    ff -f lavfi -i "$picture:size=320x240" -f lavfi -i "$sound:sample_rate=96000" \
        -filter_complex "[1]pan=5.1|c0=c0|c1=c0|c2=c0|c3=c0|c4=c0|c5=c0[a]" -map 0:v -map "[a]" \
        -vcodec libx264 -pix_fmt yuv420p -acodec aac "$out"
}
make surround.mkv surround
two() {
    ff -f lavfi -i "$picture:size=320x240" -f lavfi -i "$sound" -f lavfi -i "sine=f=880:duration=2" \
        -map 0 -map 1 -map 2 -metadata:s:a:0 language=eng -metadata:s:a:1 language=ger \
        -vcodec libx264 -pix_fmt yuv420p -acodec aac "$out"
}
make two.mp4 two
# Text subtitles (SRT and ASS), chapters and a title, muxed by mkvmerge where it is installed.
subtitled() {
    printf '1\n00:00:00,200 --> 00:00:01,500\nHello <b>world</b>\n\n' >subs.srt
    cat >subs.ass <<'ASS'
[Script Info]
ScriptType: v4.00+

[V4+ Styles]
Format: Name, Fontname, Fontsize, PrimaryColour, SecondaryColour, OutlineColour, BackColour, Bold, Italic, Underline, StrikeOut, ScaleX, ScaleY, Spacing, Angle, BorderStyle, Outline, Shadow, Alignment, MarginL, MarginR, MarginV, Encoding
Style: Default,Arial,20,&H00FFFFFF,&H000000FF,&H00000000,&H00000000,0,0,0,0,100,100,0,0,1,1,0,2,10,10,10,1

[Events]
Format: Layer, Start, End, Style, Name, MarginL, MarginR, MarginV, Effect, Text
Dialogue: 0,0:00:00.20,0:00:01.50,Default,,0,0,0,,Hallo {\b1}Welt{\b0}
ASS
    printf 'CHAPTER01=00:00:00.000\nCHAPTER01NAME=One\nCHAPTER02=00:00:01.000\nCHAPTER02NAME=Two\n' >chapters.txt
    ff -f lavfi -i "$picture:size=320x240" -f lavfi -i "$sound" -vcodec libx264 -pix_fmt yuv420p \
        -acodec aac plain.mkv
    if command -v mkvmerge >/dev/null; then
        mkvmerge -q -o "$out" --title "A movie" --chapters chapters.txt plain.mkv subs.srt subs.ass
    else
        ff -i plain.mkv -i subs.srt -i subs.ass -map 0 -map 1 -map 2 -c copy -metadata title="A movie" \
            "$out"
    fi
    rm plain.mkv subs.srt subs.ass chapters.txt
}
make subs.mkv subtitled
# VP8 and Vorbis muxed by GStreamer where it is installed.
gstreamer() {
    if command -v gst-launch-1.0 >/dev/null; then
        gst-launch-1.0 -q videotestsrc num-buffers=50 ! video/x-raw,width=320,height=240,framerate=25/1 \
            ! vp8enc ! mux. audiotestsrc num-buffers=86 ! audioconvert ! vorbisenc ! mux. \
            matroskamux name=mux ! filesink location="$out" >/dev/null
    else
        ff -f lavfi -i "$picture:size=320x240" -f lavfi -i "$sound" -vcodec libvpx -acodec libvorbis -f matroska "$out"
    fi
}
make gst.mkv gstreamer
# VP9 at 187.35 frames a second with MP3, in AVI.
fastvp9() {
    ff -f lavfi -i "testsrc=size=320x240:rate=187.35:duration=2" -f lavfi -i "$sound" \
        -vcodec libvpx-vp9 -deadline realtime -pix_fmt yuv420p -acodec libmp3lame "$out"
}
make vp9fast.avi fastvp9
# MPEG-4 ASP with B-frames at NTSC film's 23.976 frames a second with AC-3, as DVD rips are.
ntscfilm() {
    ff -f lavfi -i "testsrc=size=320x240:rate=24000/1001:duration=2" -f lavfi -i "$sound" \
        -vcodec mpeg4 -vtag XVID -bf 2 -q:v 4 -acodec ac3 "$out"
}
make asp.avi ntscfilm
# Ten FFV1 frames at 5 a second without sound, muxed by MEncoder where it is installed.
mencoded() {
    ff -f lavfi -i "testsrc=size=320x240:rate=5:duration=2" -pix_fmt yuv420p -f yuv4mpegpipe src5.y4m
    if command -v mencoder >/dev/null; then
        mencoder -really-quiet src5.y4m -ovc lavc -lavcopts vcodec=ffv1 -nosound -o "$out" >/dev/null
    else
        ff -i src5.y4m -vcodec ffv1 "$out"
    fi
    rm src5.y4m
}
make ffv1-5.avi mencoded
# WMV whose video starts 1000 hours after its sound, as GStreamer's ASF muxer writes it.
gstlate() {
    ff -f lavfi -i "testsrc=size=320x240:rate=25:duration=4" -pix_fmt yuv420p -f yuv4mpegpipe src.y4m
    ff -f lavfi -i "sine=frequency=440:duration=4" -ac 2 src.wav
    if gst-inspect-1.0 asfmux >/dev/null 2>&1 && gst-inspect-1.0 avenc_wmv2 >/dev/null 2>&1; then
        gst-launch-1.0 -q filesrc location=src.y4m ! y4mdec ! videoconvert ! avenc_wmv2 ! mux. \
            filesrc location=src.wav ! wavparse ! audioconvert ! avenc_wmav2 ! mux. \
            asfmux name=mux ! filesink location="$out" >/dev/null
    else
        ff -itsoffset 3600000 -i src.y4m -i src.wav -vcodec wmv2 -acodec wmav2 -f asf "$out"
    fi
    rm src.y4m src.wav
}
make gst-late.wmv gstlate
# The first 60% of an Xvid AVI, as a download cut short leaves it.
truncated() {
    ff -f lavfi -i "$picture:size=320x240" -f lavfi -i "$sound" -vcodec libxvid -acodec libmp3lame whole.avi
    head -c $(($(stat -c %s whole.avi) * 6 / 10)) whole.avi >"$out"
    rm whole.avi
}
make truncated.avi truncated
# No media at all; sound alone.
notmedia() { echo "not a video" >"$out"; }
make text.avi notmedia
wav() { ff -f lavfi -i "$sound" "$out"; }
make sound.wav wav
