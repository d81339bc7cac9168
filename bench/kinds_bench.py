#!/usr/bin/env python3
"""Every output kind, and Video to Xvid, converted with the program's own commands on clips
this script makes: whether it converts (or the converter's reason), the codecs, picture size
and profile, file size and bitrate, SSIM against the input, and time against MP4's.

    cmake --build build --target kind_commands
    bench/kinds_bench.py build/bench/kind_commands [FFMPEG_FOLDER [KIND,KIND...]]

The commands come from the program itself (kind_commands prints them), so what is measured
is what the window runs. SSIM compares the output with its input scaled to the output's
picture (3GP's black bars cropped first); frames are aligned by time and by number and the
better of the two is taken, since Xvid in AVI is decoded with its second frame's time one
frame late, which would otherwise compare every frame with its neighbour.
"""
import json
import os
import re
import subprocess
import sys
import tempfile
import time

SECONDS = 4
CLIPS = {
    # name: lavfi source
    "detail 640x480": "mandelbrot=size=640x480:rate=25,trim=duration=%d" % SECONDS,
    "motion 854x480": "testsrc2=size=854x480:rate=25:duration=%d" % SECONDS,
    "dark 854x480": "testsrc2=size=854x480:rate=25:duration=%d,eq=brightness=-0.3:contrast=0.5,"
    "noise=alls=6:allf=t" % SECONDS,
    "grain 1280x720": "testsrc2=size=1280x720:rate=25:duration=%d,noise=alls=12:allf=t+u" % SECONDS,
    # Beyond the quality rule's clips: for the kinds that resize, and HD noise at its worst.
    "HD 1920x1080": "testsrc2=size=1920x1080:rate=25:duration=%d,noise=alls=8:allf=t" % SECONDS,
}


def run(args):
    return subprocess.run(args, capture_output=True, text=True)


def make_clips(ffmpeg, folder):
    """Each clip as an Xvid AVI (the input of Xvid to Video) and as an H.264 MP4 (of Video to
    Xvid), both at a fine quality, with a sine tone."""
    clips = {}
    for name, source in CLIPS.items():
        base = os.path.join(folder, name.split()[0])
        sound = ["-f", "lavfi", "-i", "sine=frequency=440:duration=%d" % SECONDS]
        avi, mp4 = base + ".avi", base + ".mp4"
        for path, codecs in ((avi, ["-c:v", "libxvid", "-q:v", "2", "-c:a", "libmp3lame"]),
                             (mp4, ["-c:v", "libx264", "-crf", "16", "-c:a", "aac"])):
            made = run([ffmpeg, "-v", "error", "-f", "lavfi", "-i", source] + sound + codecs +
                       ["-y", path])
            if made.returncode:
                sys.exit("could not make %s: %s" % (path, made.stderr))
        clips[name] = (avi, mp4)
    return clips


def probe(ffprobe, path):
    out = run([ffprobe, "-v", "error", "-show_entries",
               "stream=codec_type,codec_name,width,height,profile,level:format=bit_rate",
               "-of", "json", path]).stdout
    return json.loads(out or "{}")


def ssim(ffmpeg, output, source, width, height, crop):
    best = None
    for align in ("PTS-STARTPTS", "N/(25*TB)"):
        graph = ("[0:v]%ssetpts=%s[o];[1:v]scale=%d:%d:flags=bicubic,setpts=%s[i];[o][i]ssim" %
                 (crop, align, width, height, align))
        log = run([ffmpeg, "-v", "info", "-i", output, "-i", source, "-lavfi", graph, "-f",
                   "null", "-"]).stderr
        found = re.search(r"All:([0-9.]+)", log)
        if found:
            best = max(best or 0, float(found.group(1)))
    return best


def fit_3gp(width, height):
    """The picture's size inside 3GP's CIF frame, rounded to even sides as FFmpeg's scale
    rounds them."""
    scale = min(352 / width, 288 / height)
    return round(width * scale / 2) * 2, round(height * scale / 2) * 2


def main():
    kind_commands = sys.argv[1]
    tools = sys.argv[2] if len(sys.argv) > 2 else "/usr/bin"
    ffmpeg, ffprobe = os.path.join(tools, "ffmpeg"), os.path.join(tools, "ffprobe")
    kinds = [line.split("\t") for line in run([kind_commands]).stdout.splitlines()]
    if len(sys.argv) > 3:
        wanted = sys.argv[3].split(",") + ["MP4"]
        kinds = [kind for kind in kinds if kind[0] in wanted]
    rows, summary = [], {}
    with tempfile.TemporaryDirectory() as folder:
        clips = make_clips(ffmpeg, folder)
        for clip, (avi, mp4) in clips.items():
            references = {}
            # MP4 at FFmpeg's default from the same input is each kind's yardstick: converted
            # first, from the Xvid AVI and, for Video to Xvid, from the MP4 clip too.
            mp4_kind = next(kind for kind in kinds if kind[0] == "MP4")
            plan = [(mp4_kind, avi, True), (mp4_kind, mp4, False)]
            plan += [(kind, mp4 if kind[0] == "Video to Xvid" else avi, True)
                     for kind in kinds if kind[0] != "MP4"]
            for (name, *arguments), source, shown in plan:
                output = os.path.join(folder, "out" + arguments[-1][len("OUT"):])
                command = [ffmpeg] + [source if a == "IN" else output if a.startswith("OUT")
                                      else a for a in arguments]
                start = time.monotonic()
                done = run(command)
                seconds = time.monotonic() - start
                if done.returncode:
                    if name == "MP4":
                        sys.exit("MP4 does not convert: " + done.stderr)
                    reason = done.stderr.strip().splitlines()[-1] if done.stderr.strip() else "?"
                    rows.append((name, clip, "no: " + reason))
                    if not clip.startswith("HD"):
                        summary.setdefault(name, []).append(None)
                    continue
                info = probe(ffprobe, output)
                streams = info.get("streams", [])
                video = next((s for s in streams if s["codec_type"] == "video"), None)
                audio = next((s for s in streams if s["codec_type"] == "audio"), None)
                size = os.path.getsize(output)
                bitrate = int(info.get("format", {}).get("bit_rate", 0)) // 1000
                quality = None
                picture = ""
                if video:
                    width, height = video["width"], video["height"]
                    crop = ""
                    if name == "3GP":
                        source_width, source_height = (int(v) for v in re.search(
                            r"(\d+)x(\d+)", clip).groups())
                        width, height = fit_3gp(source_width, source_height)
                        # Where pad centres the picture: offsets rounded down to even.
                        crop = "crop=%d:%d:%d:%d," % (width, height, (352 - width) // 4 * 2,
                                                      (288 - height) // 4 * 2)
                    quality = ssim(ffmpeg, output, source, width, height, crop)
                    picture = "%dx%d" % (video["width"], video["height"])
                    if video.get("profile"):
                        picture += " %s" % video["profile"]
                        if video.get("level", -99) > 0:
                            picture += " %.1f" % (video["level"] / 10)
                if name == "MP4":
                    references[source] = {"ssim": quality, "size": size, "seconds": seconds}
                if not shown:
                    continue
                reference = references[source]
                codecs = "+".join(s["codec_name"] for s in (video, audio) if s)
                ratio = size / reference["size"]
                gap = quality - reference["ssim"] if quality is not None else None
                rows.append((name, clip, "yes", codecs, picture, "%.2f MB" % (size / 1e6),
                             "%d kb/s" % bitrate, "%.4f" % quality if quality else "-",
                             "%+.4f" % gap if gap is not None else "-", "%.2f×" % ratio,
                             "%.2f×" % (seconds / reference["seconds"])))
                if not clip.startswith("HD"):
                    summary.setdefault(name, []).append((gap, ratio, codecs))
    print("| kind | clip | converts | codecs | picture | size | bitrate | SSIM | SSIM − MP4's "
          "| size / MP4's | time / MP4's |")
    print("|---|---|---|---|---|---|---|---|---|---|---|")
    for row in rows:
        print("| " + " | ".join(row) + " |")
    print()
    print("On the quality rule's clips (all but HD):")
    print()
    print("| kind | converts | worst SSIM − MP4's | largest size / MP4's |")
    print("|---|---|---|---|")
    for name, results in summary.items():
        converted = [r for r in results if r]
        gaps = [r[0] for r in converted if r[0] is not None]
        print("| %s | %d of %d | %s | %s |" % (
            name, len(converted), len(results), "%+.4f" % min(gaps) if gaps else "-",
            "%.2f×" % max(r[1] for r in converted) if converted else "-"))


if __name__ == "__main__":
    main()
