#include "media/Kinds.h"

namespace job {

// The constant qualities were chosen by measurement (bench/kinds_bench.py, in docs/kinds.md): the
// kinds whose FFmpeg default is a fixed low bitrate get a quality at least as close to the
// input as MP4's default (SSIM within 0.01) at no more than three times its size.
constexpr std::array<KindRow, kKindCount> kKinds{{
    {.kind = OutputKind::Avi,
     .name = "AVI",
     .suffix = ".avi",
     .muxer = "avi",
     .parts_gain = true,
     // FFmpeg's MPEG-4 defaults to 200 kb/s, as libxvid does. AVI places each frame by its
     // count: moved by the sound encoder's delay (25 ms for MP3), as the muxer moves every
     // stream to keep times from going below zero, the frames after a hole would be rounded a
     // frame late. AVI's sound has no times to go below zero.
     .rule = {.codec = {"-q:v", "5"},
              .constant_rate = true,
              .all_audio = true,
              .picture_muxer = {"-avoid_negative_ts", "disabled"}}},
    {.kind = OutputKind::Mov,
     .name = "MOV",
     .suffix = ".mov",
     .muxer = "mov",
     .h264 = true,
     // High at most: phones, browsers and TVs play no 4:4:4 or 4:2:2 profile.
     .rule = {.codec = {"-profile:v", "high"},
              .all_audio = true,
              .max_channels = 6,
              .subtitles = Subtitles::TimedText},
     // FFmpeg's H.264 is constant quality; High is named only beside the listing's 4:2:0
     // filter, without which x264 would refuse a 4:4:4 or 10-bit input.
     .fixed_options = KindOptionList{}},
    {.kind = OutputKind::Rm,
     .name = "RM",
     .suffix = ".rm",
     .muxer = "rm",
     // The RM demuxer hands RealVideo's frames on rewrapped, so that copied into RM again they
     // no longer decode, and no other container FFmpeg writes takes them: the parts could not
     // be joined by stream copy.
     .parts_gain = false,
     // RealVideo 1.0 takes only sides that are multiples of 16; the RM muxer no packet over
     // 64 kB, so a rate buffer of 480 kbit bounds every frame (the rate itself is set from the
     // frame rate in RateControl). AC-3 takes up to 5.1. Its header keeps whole frames a
     // second: a decoder stamps 23.976 fps video as 23 fps, two frames at one time, so NTSC
     // rates are made whole.
     .rule = {.codec = {"-qmin", "5"},
              .max_width = 640,
              .max_height = 480,
              .multiple = 16,
              .square_pixels = true,
              .constant_rate = true,
              .whole_rate = true,
              .rate_control = true,
              .max_channels = 6,
              .sample_rates = {32000, 44100, 48000},
              .fills_holes = true},
     // Without the listing FFmpeg's scaler fits the picture (its quoting keeps the commas
     // inside min()) and the rate is left at its ceiling: the buffer alone bounds every frame,
     // the quantiser kept at 5 or finer wherever it allows.
     .fixed_options =
         KindOptionList{"-vf",
                        "scale='min(640,iw)':'min(480,ih)':"
                        "force_original_aspect_ratio=decrease:force_divisible_by=16",
                        "-qmin", "5", "-b:v", "8M", "-maxrate", "8M", "-bufsize", "480k"}},
    {.kind = OutputKind::Mp4,
     .name = "MP4",
     .suffix = ".mp4",
     .muxer = "mp4",
     .h264 = true,
     .rule = {.codec = {"-profile:v", "high"},
              .all_audio = true,
              .max_channels = 6,
              .subtitles = Subtitles::TimedText},
     .fixed_options = KindOptionList{}},  // as for MOV
    {.kind = OutputKind::Mp3, .name = "MP3", .suffix = ".mp3", .muxer = "mp3", .sound_only = true},
    {.kind = OutputKind::Wma, .name = "WMA", .suffix = ".wma", .muxer = "asf", .sound_only = true},
    {.kind = OutputKind::Ipod,
     .name = "iPod",
     .suffix = "-ipod.mp4",
     .muxer = "ipod",
     .h264 = true,
     // Baseline at level 3.0 up to 640x480 and 30 frames a second, in the iPod's flavour.
     .rule = {.codec = {"-vcodec", "libx264", "-profile:v", "baseline", "-level", "3.0", "-acodec",
                        "aac", "-f", "ipod"},
              .max_width = 640,
              .max_height = 480,
              .square_pixels = true,
              .max_rate = 30},
     // The devices' sizes fitted by the scaler, and their pixel format named, where the
     // listing does not tell them.
     .fixed_options = KindOptionList{"-vf",
                                     "scale='min(640,iw)':'min(480,ih)':"
                                     "force_original_aspect_ratio=decrease:force_divisible_by=2",
                                     "-vcodec", "libx264", "-profile:v", "baseline", "-level",
                                     "3.0", "-pix_fmt", "yuv420p", "-acodec", "aac", "-f", "ipod"}},
    {.kind = OutputKind::Ogg,
     .name = "OGG",
     .suffix = ".ogg",
     .muxer = "ogg",
     .parts_gain = true,
     // Theora, 200 kb/s by default; a key frame every 10 s rather than every 12 frames.
     // libtheora codes a frame that repeats the one before as an empty packet, and FFmpeg 5.1's
     // Ogg muxer leaves out a last page that holds only empty packets: a still ending lost its
     // last page, up to a second (a page's default length). A page for each packet (a 27-byte
     // header each, 12-15 kb/s) writes every packet out, the last one too.
     .rule = {.codec = {"-q:v", "7", "-g", "250"},
              .max_channels = 6,
              .fills_holes = true,
              .picture_muxer = {"-page_duration", "1"}}},
    {.kind = OutputKind::Wav,
     .name = "WAV",
     .suffix = ".wav",
     .muxer = "wav",
     .sound_only = true,
     // PCM keeps every channel at every rate.
     .rule = {.max_channels = 0, .max_sample_rate = 0}},
    {.kind = OutputKind::ThreeGp,
     .name = "3GP",
     .suffix = ".3gp",
     .muxer = "3gp",
     .parts_gain = true,
     // 3GP players take H.263 at a few fixed sizes only: CIF, the picture fitted inside it.
     // Debian's FFmpeg cannot encode 3GP's default AMR-NB sound, and the Windows converter only
     // at 8000 Hz; both have AAC.
     .rule = {.codec = {"-vcodec", "h263", "-q:v", "3", "-acodec", "aac"},
              .max_width = 352,
              .max_height = 288,
              .square_pixels = true,
              .constant_rate = true,
              .max_rate = 30,
              .pad_cif = true},
     // The rest of CIF black rather than the picture stretched.
     .fixed_options =
         KindOptionList{"-vf",
                        "scale=352:288:force_original_aspect_ratio=decrease:force_divisible_by=2,"
                        "pad=352:288:-1:-1",
                        "-vcodec", "h263", "-q:v", "3", "-acodec", "aac"}},
    {.kind = OutputKind::Mkv,
     .name = "MKV",
     .suffix = ".mkv",
     .muxer = "matroska",
     .h264 = true,
     .rule = {.codec = {"-profile:v", "high"},
              .all_audio = true,
              .max_channels = 6,
              .subtitles = Subtitles::Matroska,
              .matroska_times = true},
     .fixed_options = KindOptionList{}},  // as for MOV
    {.kind = OutputKind::Psp,
     .name = "PSP",
     .suffix = "-psp.mp4",
     .muxer = "psp",
     .h264 = true,
     // Main at level 3.0 up to its screen's 480x272; its MP4 flavour needs both a video and a
     // sound stream, at 48 kHz.
     .rule = {.codec = {"-vcodec", "libx264", "-profile:v", "main", "-level", "3.0", "-acodec",
                        "aac", "-f", "psp"},
              .max_width = 480,
              .max_height = 272,
              .square_pixels = true,
              .max_rate = 30,
              .needs_video = true,
              .needs_audio = true,
              .sample_rates = {48000}},
     .fixed_options =
         KindOptionList{"-vf",
                        "scale='min(480,iw)':'min(272,ih)':"
                        "force_original_aspect_ratio=decrease:force_divisible_by=2",
                        "-vcodec", "libx264", "-profile:v", "main", "-level", "3.0", "-pix_fmt",
                        "yuv420p", "-acodec", "aac", "-f", "psp"}},  // as for the iPod
    {.kind = OutputKind::Wmv,
     .name = "WMV",
     .suffix = ".wmv",
     .muxer = "asf",
     .parts_gain = true,
     // WMV's container keeps times in milliseconds, and its muxer moves every stream by the
     // sound encoder's delay (46 ms for WMA). A sound converted on its own would be moved
     // already, and joined to parts that start at zero it would play that much late: the join
     // converts the sound itself, from the input, as one converter does.
     .join_converts_sound = true,
     // MS-MPEG-4 v3, 200 kb/s by default, and WMA 2, which takes two channels at most. A key
     // frame every 10 s rather than every 12 frames keeps clean pictures within the size.
     .rule = {.codec = {"-q:v", "6", "-g", "250"}, .square_pixels = true, .constant_rate = true}},
    {.kind = OutputKind::Iphone,
     .name = "iPhone",
     .suffix = "-iphone.mp4",
     .muxer = "mp4",
     .h264 = true,
     .rule = {.codec = {"-vcodec", "libx264", "-profile:v", "high", "-acodec", "aac"},
              .max_width = 1920,
              .max_height = 1080,
              .max_rate = 60},
     .fixed_options = KindOptionList{"-vf",
                                     "scale='min(1920,iw)':'min(1080,ih)':"
                                     "force_original_aspect_ratio=decrease:force_divisible_by=2",
                                     "-vcodec", "libx264", "-profile:v", "high", "-pix_fmt",
                                     "yuv420p", "-acodec", "aac"}},  // as for the iPod
    {.kind = OutputKind::Xvid,
     .name = "Video to Xvid",
     .suffix = "-xvid.avi",
     .muxer = "avi",
     .parts_gain = true,
     // libxvid's default is a 200 kb/s target, the coarsest quantiser on most pictures.
     .rule = {.codec = {"-vcodec", "libxvid", "-q:v", "5"},
              .constant_rate = true,
              .needs_video = true,
              .all_audio = true,
              .picture_muxer = {"-avoid_negative_ts", "disabled"}}},  // as for AVI
}};

namespace {

// Names every kind once. A switch with no default: a kind added to the enum does not compile
// (-Werror=switch) until it is named here, and then not until its row is in the table.
constexpr bool Named(OutputKind kind) {
    switch (kind) {
        case OutputKind::Avi:
        case OutputKind::Mov:
        case OutputKind::Rm:
        case OutputKind::Mp4:
        case OutputKind::Mp3:
        case OutputKind::Wma:
        case OutputKind::Ipod:
        case OutputKind::Ogg:
        case OutputKind::Wav:
        case OutputKind::ThreeGp:
        case OutputKind::Mkv:
        case OutputKind::Psp:
        case OutputKind::Wmv:
        case OutputKind::Iphone:
        case OutputKind::Xvid:
            return true;
    }
    return false;
}

constexpr bool RowsInOrder() {
    for (std::size_t i = 0; i < kKinds.size(); ++i) {
        if (kKinds[i].kind != OutputKind(i) || kKinds[i].name.empty() || kKinds[i].suffix.empty() ||
            kKinds[i].muxer.empty()) {
            return false;
        }
    }
    return true;
}

// A sound-only kind has no picture to encode, to need or to cut into parts; a join's sound is
// only where there are parts to join.
constexpr bool FlagsAgree() {
    for (const KindRow& row : kKinds) {
        if (row.sound_only && (row.h264 || row.parts_gain || row.rule.needs_video)) {
            return false;
        }
        if (row.join_converts_sound && !row.parts_gain) {
            return false;
        }
    }
    return true;
}

// No two of the format group's kinds share a suffix, so that the longest suffix an output path
// ends in names one kind.
constexpr bool SuffixesDistinct() {
    for (std::size_t i = 0; i < kWindowKinds; ++i) {
        for (std::size_t j = i + 1; j < kWindowKinds; ++j) {
            if (kKinds[i].suffix == kKinds[j].suffix) {
                return false;
            }
        }
    }
    return true;
}

static_assert(!Named(OutputKind(kKindCount)), "every kind has a row");
static_assert(RowsInOrder(), "row i is the kind i, named, with a suffix and a muxer");
static_assert(kKinds.back().kind == OutputKind::Xvid, "Video to Xvid follows the format group");
static_assert(FlagsAgree());
static_assert(SuffixesDistinct());

template <std::string_view KindRow::*Column>
constexpr std::array<std::string_view, kWindowKinds> WindowColumn() {
    std::array<std::string_view, kWindowKinds> column;
    for (std::size_t i = 0; i < kWindowKinds; ++i) {
        column[i] = kKinds[i].*Column;
    }
    return column;
}

}  // namespace

constexpr std::array<std::string_view, kWindowKinds> kFormatNames = WindowColumn<&KindRow::name>();
constexpr std::array<std::string_view, kWindowKinds> kOutputSuffixes =
    WindowColumn<&KindRow::suffix>();

const KindRow& RowOf(OutputKind kind) {
    return kKinds[std::size_t(kind)];
}

std::optional<OutputKind> ChosenKind(Direction direction, int format_index) {
    if (direction == Direction::VideoToXvid) {
        return OutputKind::Xvid;
    }
    if (format_index < 0 || format_index >= int(kWindowKinds)) {
        return std::nullopt;
    }
    return OutputKind(format_index);
}

const KindRow* RowOfOutput(std::string_view output) {
    const KindRow* found = nullptr;
    for (std::size_t i = 0; i < kWindowKinds; ++i) {
        const KindRow& row = kKinds[i];
        if (output.ends_with(row.suffix) && (!found || row.suffix.size() > found->suffix.size())) {
            found = &row;
        }
    }
    return found;
}

OutputKind KindOfOutput(std::string_view output, Direction direction) {
    if (direction == Direction::VideoToXvid) {
        return OutputKind::Xvid;
    }
    const KindRow* row = RowOfOutput(output);
    return row ? row->kind : OutputKind::Mp4;
}

}  // namespace job
