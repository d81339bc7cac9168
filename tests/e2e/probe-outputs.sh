#!/usr/bin/env bash
# Checks with Linux's ffprobe what the Windows end-to-end test wrote with the Windows
# converter: every kind that converts is there and decodes without an error, the sound-only
# kinds hold sound alone, the others a picture and sound, and Video to Xvid is tagged xvid.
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
    echo "$name: $(ffprobe -v error -show_entries stream=codec_name -of csv=p=0 "$file" | paste -sd ' '), $(stat -c %s "$file") bytes"
done
if [ $failed = 0 ]; then
    echo "All $# outputs check out."
fi
exit $failed
