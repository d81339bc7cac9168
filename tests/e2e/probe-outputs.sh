#!/usr/bin/env bash
# Checks with Linux's ffprobe what the Windows end-to-end test wrote with the Windows
# converter: every kind that converts is there and decodes without an error, the sound-only
# kinds hold sound alone, the others a picture and sound, Video to Xvid is tagged xvid, and
# the HD clip's device kinds have their devices' sizes and profiles.
#   tests/e2e/probe-outputs.sh FOLDER NAME...
set -euo pipefail
folder=$1
shift
failed=0
fail() {
    echo "FAIL: $*"
    failed=1
}
for name in "$@"; do
    file=$folder/$name
    if [ ! -s "$file" ]; then
        fail "$name was not written"
        continue
    fi
    errors=$(ffmpeg -v error -i "$file" -f null - 2>&1) || fail "$name does not decode"
    [ -z "$errors" ] || fail "$name decodes with errors: $errors"
    kinds=$(ffprobe -v error -show_entries stream=codec_type -of csv=p=0 "$file" | sort -u | paste -sd ,)
    case $name in
    *.mp3 | *.wma | *.wav) expected=audio ;;
    *) expected=audio,video ;;
    esac
    [ "$kinds" = "$expected" ] || fail "$name holds $kinds, not $expected"
    if [[ $name == *-xvid.avi ]]; then
        video=$(ffprobe -v error -select_streams v -show_entries stream=codec_name,codec_tag_string \
            -of csv=p=0 "$file")
        [ "$video" = mpeg4,xvid ] || fail "$name has video $video, not mpeg4 tagged xvid"
    fi
    # The HD clip in the kinds sized for a device or a format: codec, profile and size.
    case $name in
    hd.rm) picture=rv10,unknown,640,352 ;;
    hd-ipod.mp4) picture="h264,Constrained Baseline,640,360" ;;
    hd.3gp) picture=h263,unknown,352,288 ;;
    hd-psp.mp4) picture=h264,Main,480,270 ;;
    hd-iphone.mp4) picture=h264,High,1280,720 ;;
    *) picture= ;;
    esac
    if [ -n "$picture" ]; then
        found=$(ffprobe -v error -select_streams v -show_entries stream=codec_name,width,height,profile \
            -of csv=p=0 "$file")
        [ "$found" = "$picture" ] || fail "$name has the picture $found, not $picture"
    fi
    echo "$name: $(ffprobe -v error -show_entries stream=codec_name -of csv=p=0 "$file" | paste -sd ' '), $(stat -c %s "$file") bytes"
done
if [ $failed = 0 ]; then
    echo "All $# outputs check out."
fi
exit $failed
