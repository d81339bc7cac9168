#!/usr/bin/env bash
# Builds the converter for 64-bit Windows: FFmpeg with Xvid, LAME, x264, Ogg/Vorbis/Theora and
# opencore-amr, cross-built with Debian's MinGW-w64 from Debian's own source packages (Xvid from
# its release tarball where apt cannot fetch Debian's), into a cache folder outside the clone,
# keyed by the versions and options. Does nothing when a good build is already there. Prints
# where it is:
#   scripts/setup-windows-ffmpeg.sh     # the prefix; its bin/ holds ffmpeg.exe, ffprobe.exe, DLLs
#
# FFmpeg's DLLs are built under the names the program checks for (avcodec.dll, not
# avcodec-59.dll), so ffmpeg.exe loads exactly the files the companion check looks at. Every
# other library is linked into them statically; Xvid stays its own xvidcore.dll.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
. "$repo/scripts/lib/debian-source.sh"

host=x86_64-w64-mingw32
cc=$host-gcc-posix
cxx=$host-g++-posix
ffmpeg_version=$(dpkg-query -W -f='${Version}' ffmpeg)  # the Linux converter's own version
# Upstream versions of the libraries, as Debian 12 ships them.
libraries=(lame=3.100 libogg=1.3.5 libvorbis=1.3.7 libtheora=1.1.1 opencore-amr=0.1.6
    x264=0.164)
xvid_version=1.3.7
xvid_sha256=3c4eca5098acbebaae659d2214443576963f76ad35274b6ddce881f599079f5f
# The vendor folder of the shared folder beside the clone. A scratch clone of a local clone
# (in a temporary folder, say) has none beside it: the repository it came from is asked.
xvid_source=${QUARVEL_XVID_SOURCE:-}
if [ -z "$xvid_source" ]; then
    from=$repo
    xvid_source=$from/../shared/vendor
    for _ in 1 2 3 4 5; do
        [ -d "$xvid_source" ] && break
        from=$(git -C "$from" remote get-url origin 2>/dev/null) || break
        [ -d "$from" ] || break
        xvid_source=$from/../shared/vendor
    done
fi

# What the fourteen kinds and Video to Xvid write (each kind's default encoder and its muxer),
# and what "any video" brings in; everything else (programs but ffmpeg, documentation,
# network, devices, hardware acceleration) is left out, which keeps the build short.
encoders=mpeg4,libxvid,libx264,aac,libmp3lame,rv10,rv20,ac3,ac3_fixed,wmav1,wmav2,msmpeg4v2
encoders+=,msmpeg4v3,wmv1,wmv2,pcm_s16le,pcm_u8,h263,h263p,libopencore_amrnb,libvorbis,libtheora
encoders+=,flac,wrapped_avframe
# Subtitles kept as text: Matroska's SubRip and ASS, MP4's and MOV's timed text.
encoders+=,subrip,srt,ass,ssa,movtext
# (configure calls the 3GP muxers tgp and tg2)
muxers=avi,mov,mp4,rm,mp3,asf,ipod,ogg,oga,wav,tgp,tg2,matroska,psp,null
# The end-to-end test compares a file made in parts with one made whole, frame by frame.
muxers+=,framecrc
video_decoders=h264,hevc,mpeg1video,mpeg2video,mpeg4,msmpeg4v1,msmpeg4v2,msmpeg4v3,wmv1,wmv2
video_decoders+=,wmv3,wmv3image,vc1,vc1image,vp3,vp5,vp6,vp6a,vp6f,vp8,vp9,av1,rv10,rv20
video_decoders+=,rv30,rv40,flv,h261,h263,h263i,h263p,theora,mjpeg,mjpegb,dvvideo,prores
video_decoders+=,rawvideo,huffyuv,ffvhuff,cinepak,indeo3,indeo4,indeo5,svq1,svq3,msvideo1
video_decoders+=,qtrle,mpegvideo,dxv,hq_hqa,cfhd,dnxhd,ffv1
audio_decoders=aac,aac_latm,aac_fixed,mp1,mp1float,mp2,mp2float,mp3,mp3float,mp3adu,ac3
audio_decoders+=,ac3_fixed,eac3,dca,truehd,mlp,flac,vorbis,opus,wmav1,wmav2,wmapro,wmavoice
audio_decoders+=,wmalossless,amrnb,amrwb,ra_144,ra_288,cook,sipr,atrac3,atrac3p,ralf,alac
audio_decoders+=,pcm_s16le,pcm_s16be,pcm_u8,pcm_s8,pcm_s24le,pcm_s24be,pcm_s32le,pcm_s32be
audio_decoders+=,pcm_f32le,pcm_f32be,pcm_f64le,pcm_alaw,pcm_mulaw,pcm_bluray,pcm_dvd
audio_decoders+=,adpcm_ms,adpcm_ima_wav,adpcm_ima_qt,adpcm_swf,gsm,gsm_ms,qdm2,nellymoser
audio_decoders+=,speex,dsicinaudio,als,tak,wavpack,ape,mpc7,mpc8,tta
subtitle_decoders=subrip,srt,ass,ssa,movtext,webvtt,text,microdvd,subviewer,subviewer1,sami
subtitle_decoders+=,realtext,stl,pjs,mpl2,vplayer,jacosub,dvdsub,pgssub,dvbsub
demuxers=avi,mov,matroska,asf,rm,flv,mpegps,mpegts,mpegvideo,ogg,mp3,wav,aac,ac3,eac3,dts
demuxers+=,dtshd,flac,amr,amrnb,amrwb,h261,h263,h264,hevc,m4v,mjpeg,dv,vc1,ivf,obu,nut,swf
demuxers+=,aiff,au,truehd,mlp,w64,caf,yuv4mpegpipe,avs,wtv,xwma,ape,wv,tak,mpc,mpc8,tta
demuxers+=,rawvideo
# A long file's parts are joined by the concat demuxer.
demuxers+=,concat
parsers=h261,h263,h264,hevc,mpeg4video,mpegvideo,vc1,vp3,vp8,vp9,av1,mjpeg,aac
parsers+=,aac_latm,mpegaudio,ac3,dca,flac,vorbis,opus,amr,cook,mlp,rv30,rv40,tak,dvd_nav
bsfs=aac_adtstoasc,h264_mp4toannexb,hevc_mp4toannexb,mpeg4_unpack_bframes,vp9_superframe
bsfs+=,vp9_superframe_split,extract_extradata,null,av1_frame_merge,av1_frame_split
bsfs+=,mp3_header_decompress
# (the buffer sources and sinks are always there)
filters=format,aformat,scale,aresample,null,anull
filters+=,trim,atrim,setpts,asetpts,transpose,hflip,vflip,pad,crop,setsar,setdar,fps,copy
filters+=,acopy,split,asplit,yadif,rotate,amix,pan,volume,apad,asetnsamples,settb,asettb
# The PSP's silent track where the input has no sound.
filters+=,anullsrc
# What the end-to-end test measures a file made in parts by.
filters+=,ssim,scale2ref
ffmpeg_options=(--enable-gpl --enable-version3 --enable-shared --disable-static
    --disable-autodetect --enable-w32threads --disable-everything --disable-programs
    --enable-ffmpeg --enable-ffprobe --disable-doc --disable-network --disable-postproc --disable-debug
    --enable-libxvid --enable-libmp3lame --enable-libx264 --enable-libvorbis --enable-libtheora
    --enable-libopencore-amrnb --enable-protocol=file,pipe --enable-encoder=$encoders
    --enable-muxer=$muxers --enable-decoder=$video_decoders,$audio_decoders,$subtitle_decoders
    --enable-demuxer=$demuxers --enable-parser=$parsers --enable-bsf=$bsfs
    --enable-filter=$filters)

tag=$(printf '%s\n' "$ffmpeg_version" "${libraries[@]}" "$xvid_version" "${ffmpeg_options[@]}" \
    "$(sed -n '/^build_/,$p' "$0")" | sha1sum | cut -c1-8)
cache=${QUARVEL_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/quarvel}
upstream=${ffmpeg_version#*:}
upstream=${upstream%%-*}
prefix=$cache/ffmpeg-$upstream-mingw64-$tag
if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

start=$SECONDS
work=$cache/ffmpeg-$upstream-work
deps=$work/deps
mkdir -p "$work" "$deps"
rm -rf "$prefix"
jobs=$(nproc)
export PKG_CONFIG_LIBDIR=$deps/lib/pkgconfig PKG_CONFIG_PATH=

step() {
    local name=$1
    shift
    [ -f "$work/$name.done" ] && return 0  # done in an earlier, interrupted run
    local step_start=$SECONDS
    echo "== Windows converter: $name" >&2
    # A subshell of its own, so that set -e holds inside the step's function too.
    local status=0
    set +e
    (
        set -e
        "$@"
    ) >"$work/$name.log" 2>&1
    status=$?
    set -e
    if [ $status != 0 ]; then
        tail -n 40 "$work/$name.log" >&2
        echo "== Windows converter: $name failed (log: $work/$name.log)" >&2
        exit 1
    fi
    touch "$work/$name.done"
    echo "== Windows converter: $name took $((SECONDS - step_start)) s" >&2
}

# The source folder of a Debian source package whose upstream version is the one expected.
source_of() {
    local package=${1%%=*} version=$2 folder
    folder=$(debian_source "$work" "$1")
    case $(basename "$folder") in
    "$package-$version"*) echo "$folder" ;;
    *)
        echo "$package: expected version $version, apt gave $(basename "$folder")" >&2
        return 1
        ;;
    esac
}

# Autotools packages of their day do not know the host name MinGW-w64 uses.
fresh_config_scripts() {
    local file
    for file in config.sub config.guess; do
        find "$1" -name "$file" -exec cp /usr/share/misc/$file {} \;
    done
}

autotools_configure() {
    local folder=$1
    shift
    fresh_config_scripts "$folder"
    (cd "$folder" && ./configure --host=$host --prefix="$deps" --disable-shared --enable-static \
        CC=$cc CXX=$cxx CFLAGS="-O2" CXXFLAGS="-O2" "$@")
}
autotools_build() {
    autotools_configure "$@"
    make -C "$1" -j"$jobs"
    make -C "$1" install
}

build_xvid() {
    local folder origin="Debian source package xvidcore"
    folder=$(debian_source "$work" xvidcore 2>/dev/null) || folder=
    if [ -z "$folder" ]; then
        origin="Xvid's release tarball xvidcore-$xvid_version.tar.gz (sha256 $xvid_sha256)"
        local tarball=$xvid_source/xvidcore-$xvid_version.tar.gz
        echo "$tarball (Debian's source of xvidcore cannot be fetched)"
        echo "$xvid_sha256  $tarball" | sha256sum --check --strict
        rm -rf "$work/xvidcore"
        tar -xzf "$tarball" -C "$work"
        folder=$work/xvidcore
    fi
    cd "$folder/build/generic"
    [ -x configure ] || ./bootstrap.sh
    ./configure --host=$host --prefix="$deps" CC=$cc
    # Its configure takes MinGW's "12-posix" for an old GCC and adds a flag no GCC knows now.
    sed -i 's/-mno-cygwin//g' platform.inc
    make -j"$jobs"
    make install
    # Without the static library FFmpeg links against the import library, so ffmpeg.exe
    # loads xvidcore.dll.
    rm -f "$deps/lib/xvidcore.a"
    test -f "$deps/lib/xvidcore.dll.a" -a -f "$deps/bin/xvidcore.dll"
    cp "$folder/LICENSE" "$work/xvidcore.LICENSE"
    echo "$origin" >"$work/xvidcore.origin"
}

build_lame() { autotools_build "$1" --disable-frontend --disable-decoder --disable-gtktest; }
build_ogg() { autotools_build "$1"; }
build_vorbis() { autotools_build "$1" --disable-docs --disable-examples --disable-oggtest; }
# The library alone: Debian's source lacks part of the documentation the full build makes.
build_theora() {
    autotools_configure "$1" --disable-examples --disable-oggtest --disable-vorbistest \
        --disable-sdltest --disable-spec --disable-doc
    make -C "$1/lib" -j"$jobs" install
    make -C "$1/include" install
    make -C "$1" install-pkgconfigDATA
}
build_amr() { autotools_build "$1" --disable-examples; }
build_x264() {
    (cd "$1" && CC=$cc ./configure --host=$host --cross-prefix=$host- --prefix="$deps" \
        --enable-static --disable-cli --bit-depth=8 --disable-opencl --disable-lavf \
        --disable-swscale --disable-ffms --disable-gpac --disable-lsmash &&
        make -j"$jobs" && make install)
}

# Every name asked for must be one configure knows: it passes an unknown one over silently.
check_component_names() {
    local folder=$1 kind names name unknown=
    for kind in encoder muxer decoder demuxer parser bsf filter; do
        names=$("$folder/configure" --list-${kind}s | tr -s ' \t' '\n')
        for name in $(printf '%s\n' "${ffmpeg_options[@]}" | sed -n "s/^--enable-$kind=//p" | tr ',' ' '); do
            grep -qx "$name" <<<"$names" || unknown+=" $kind:$name"
        done
    done
    [ -z "$unknown" ] || { echo "unknown to FFmpeg's configure:$unknown"; return 1; }
}

build_ffmpeg() {
    local folder=$1
    check_component_names "$folder"
    # The DLLs take the names without the major version (avcodec.dll), so that ffmpeg.exe
    # imports exactly those; the rule that would link the short name to the long one then
    # names the same file and make drops it.
    sed -i "/^    mingw32\*|mingw64\*)/,/;;/ s/^\(        SLIBNAME_WITH_MAJOR=\).*/\1'\$(SLIBNAME)'/" \
        "$folder/configure"
    grep -q "SLIBNAME_WITH_MAJOR='\$(SLIBNAME)'" "$folder/configure"
    mkdir -p "$work/ffmpeg-build"
    cd "$work/ffmpeg-build"
    "$folder/configure" --prefix="$prefix" --enable-cross-compile --target-os=mingw32 \
        --arch=x86_64 --cross-prefix=$host- --cc=$cc --cxx=$cxx --pkg-config=pkg-config \
        --pkg-config-flags=--static --extra-cflags="-I$deps/include" \
        --extra-ldflags="-L$deps/lib -static-libgcc -static-libstdc++" "${ffmpeg_options[@]}"
    make -j"$jobs"
    make install
}

# The layout: ffmpeg.exe, ffprobe.exe and every DLL they load that is not Windows' own, so that nothing
# else is needed on Windows.
lay_out() {
    cp "$deps/bin/xvidcore.dll" "$prefix/bin/"
    rm -f "$prefix/bin/"*.lib "$prefix/bin/"*.def
    "$host-strip" "$prefix/bin/"*.exe "$prefix/bin/"*.dll
    local runtime=(/usr/lib/gcc/$host/*-posix /usr/$host/lib)
    local dll found missing=0
    for dll in $(imported_dlls "$prefix/bin"); do
        [ -f "$prefix/bin/$dll" ] && continue
        found=$(find "${runtime[@]}" -maxdepth 1 -iname "$dll" | head -n 1)
        if [ -n "$found" ]; then
            cp "$found" "$prefix/bin/"
        elif ! windows_dll "$dll"; then
            echo "not found: $dll" >&2
            missing=1
        fi
    done
    [ $missing = 0 ]
    [ -z "$(for dll in $(imported_dlls "$prefix/bin"); do
        [ -f "$prefix/bin/$dll" ] || windows_dll "$dll" || echo "$dll"; done)" ]
    echo "imports:"
    for dll in "$prefix/bin/"*; do
        echo "  $(basename "$dll"): $("$host-objdump" -p "$dll" | sed -n 's/^\tDLL Name: //p' | tr '\n' ' ')"
    done
}
imported_dlls() {
    "$host-objdump" -p "$1"/*.exe "$1"/*.dll | sed -n 's/^\tDLL Name: //p' | sort -uf
}
windows_dll() {
    case ${1,,} in
    kernel32.dll | user32.dll | gdi32.dll | advapi32.dll | shell32.dll | ole32.dll | \
        oleaut32.dll | ws2_32.dll | bcrypt.dll | msvcrt.dll | shlwapi.dll | psapi.dll | \
        secur32.dll | ntdll.dll | api-ms-win-*.dll) return 0 ;;
    esac
    return 1
}

# The licence of every part and the exact sources used, for the release beside the program.
notices() {
    local licenses=$prefix/licenses package folder
    mkdir -p "$licenses"
    cp "$work/xvidcore.LICENSE" "$licenses/xvidcore-LICENSE.txt"
    for package in ffmpeg lame libogg libvorbis libtheora opencore-amr x264; do
        folder=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name "$package-[0-9]*" | head -n 1)
        cp "$folder/debian/copyright" "$licenses/$package-copyright.txt"
    done
    cp "$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'ffmpeg-[0-9]*')/COPYING.GPLv3" \
        "$licenses/ffmpeg-COPYING.GPLv3.txt"
    {
        echo "The converter (Quarvel.dll and its DLLs) was built from these sources:"
        echo
        local dsc
        for dsc in "$work"/*.dsc; do
            [[ $dsc == */xvidcore_* ]] && ! grep -q '^Debian' "$work/xvidcore.origin" && continue
            sed -n 's/^Source: /- Debian source package /p; s/^Version: /  version /p' "$dsc" |
                paste -sd ' '
        done
        echo "- xvidcore $xvid_version: $(cat "$work/xvidcore.origin")"
        echo
        echo "Debian's source packages can be had with 'apt-get source NAME=VERSION' from"
        echo "Debian 12 (bookworm) and from snapshot.debian.org; Xvid's own release is at"
        echo "xvid.com. FFmpeg was configured with:"
        printf '  %s\n' "${ffmpeg_options[@]}" | tr ',' ' ' | fold -s -w 96 | sed 's/^\([^ ]\)/    \1/'
    } >"$prefix/SOURCES.txt"
}

build() {
    step xvidcore build_xvid
    step lame build_lame "$(source_of lame 3.100)"
    step libogg build_ogg "$(source_of libogg 1.3.5)"
    step libvorbis build_vorbis "$(source_of libvorbis 1.3.7)"
    step libtheora build_theora "$(source_of libtheora 1.1.1)"
    step opencore-amr build_amr "$(source_of opencore-amr 0.1.6)"
    step x264 build_x264 "$(source_of x264 0.164)"
    step ffmpeg build_ffmpeg "$(source_of "ffmpeg=$ffmpeg_version" "$upstream")"
    step layout lay_out
    step notices notices
}
build
touch "$prefix/.complete"
rm -rf "$work"
echo "== Windows converter built in $((SECONDS - start)) s" >&2
echo "$prefix"
