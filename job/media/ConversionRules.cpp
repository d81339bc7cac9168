#include "media/ConversionRules.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "base/Words.h"

namespace job {

namespace {

enum class Subtitles { None, Matroska, TimedText };

const std::vector<int> kUsualRates{8000, 11025, 12000, 16000, 22050, 24000, 32000, 44100, 48000};

// What a kind's encoders, container and players take.
struct KindRule {
    bool video = true;               // false: a sound-only kind
    std::vector<std::string> codec;  // the encoders and their quality, profile and muxer
    int max_width = 0;               // 0: no bound
    int max_height = 0;
    int multiple = 2;            // 4:2:0 needs even sides; RealVideo 1.0 multiples of 16
    bool square_pixels = false;  // the kind's players ignore a stored sample aspect
    bool constant_rate = false;  // MPEG-4 Part 2, MS-MPEG4, H.263, RealVideo
    bool whole_rate = false;     // the container keeps whole frames a second only
    double max_rate = 0;         // frames per second; 0: no bound
    bool pad_cif = false;        // 3GP: the picture inside CIF
    bool needs_video = false;    // the PSP plays no MP4 without video
    bool needs_audio = false;    // nor without sound
    bool all_audio = false;      // every track kept: the container and its players take them
    int max_channels = 2;        // 0: as the input has them
    int max_sample_rate = 48000;
    std::vector<int> sample_rates = kUsualRates;  // what the sound encoder takes
    Subtitles subtitles = Subtitles::None;
};

std::vector<std::string> DeviceH264(std::string_view profile, std::string_view level,
                                    std::string_view muxer) {
    std::vector<std::string> options{"-vcodec", "libx264", "-profile:v", std::string(profile)};
    if (!level.empty()) {
        options.insert(options.end(), {"-level", std::string(level)});
    }
    options.insert(options.end(), {"-acodec", "aac"});
    if (!muxer.empty()) {
        options.insert(options.end(), {"-f", std::string(muxer)});
    }
    return options;
}

// The constant qualities were chosen by measurement (bench/kinds_bench.py, in the README): the
// kinds whose FFmpeg default is a fixed low bitrate get a quality at least as close to the
// input as MP4's default.
KindRule RuleFor(OutputKind kind) {
    KindRule rule;
    switch (kind) {
        case OutputKind::Xvid:
            // libxvid's default is a 200 kb/s target, the coarsest quantiser on most pictures.
            rule.codec = {"-vcodec", "libxvid", "-q:v", "5"};
            rule.constant_rate = true;
            rule.all_audio = true;
            break;
        case OutputKind::Avi:
            rule.codec = {"-q:v", "5"};  // FFmpeg's MPEG-4 defaults to 200 kb/s too
            rule.constant_rate = true;
            rule.all_audio = true;
            break;
        case OutputKind::Mov:
        case OutputKind::Mp4:
            // High at most: phones, browsers and TVs play no 4:4:4 or 4:2:2 profile.
            rule.codec = {"-profile:v", "high"};
            rule.all_audio = true;
            rule.max_channels = 6;
            rule.subtitles = Subtitles::TimedText;
            break;
        case OutputKind::Mkv:
            rule.codec = {"-profile:v", "high"};
            rule.all_audio = true;
            rule.max_channels = 6;
            rule.subtitles = Subtitles::Matroska;
            break;
        case OutputKind::Rm:
            // RealVideo 1.0 takes only sides that are multiples of 16; the RM muxer no packet
            // over 64 kB, so a rate buffer of 480 kbit bounds every frame (the rate itself is
            // set from the frame rate in RateControl). AC-3 takes up to 5.1. Its header keeps
            // whole frames a second: a decoder stamps 23.976 fps video as 23 fps, two frames
            // at one time, so NTSC rates are made whole.
            rule.codec = {"-qmin", "5"};
            rule.max_width = 640;
            rule.max_height = 480;
            rule.multiple = 16;
            rule.square_pixels = true;
            rule.constant_rate = true;
            rule.whole_rate = true;
            rule.max_channels = 6;
            rule.sample_rates = {32000, 44100, 48000};
            break;
        case OutputKind::Ogg:
            // Theora, 200 kb/s by default; a key frame every 10 s rather than every 12 frames.
            rule.codec = {"-q:v", "7", "-g", "250"};
            rule.max_channels = 6;
            break;
        case OutputKind::ThreeGp:
            // 3GP players take H.263 at a few fixed sizes only: CIF, the picture fitted inside
            // it. Debian's FFmpeg cannot encode 3GP's default AMR-NB sound; both have AAC.
            rule.codec = {"-vcodec", "h263", "-q:v", "3", "-acodec", "aac"};
            rule.max_width = 352;
            rule.max_height = 288;
            rule.square_pixels = true;
            rule.constant_rate = true;
            rule.max_rate = 30;
            rule.pad_cif = true;
            break;
        case OutputKind::Wmv:
            // MS-MPEG-4 v3, 200 kb/s by default, and WMA 2, which takes two channels at most.
            rule.codec = {"-q:v", "6", "-g", "250"};
            rule.square_pixels = true;
            rule.constant_rate = true;
            break;
        case OutputKind::Ipod:
            // Baseline at level 3.0 up to 640x480 and 30 frames a second, in the iPod's flavour.
            rule.codec = DeviceH264("baseline", "3.0", "ipod");
            rule.max_width = 640;
            rule.max_height = 480;
            rule.square_pixels = true;
            rule.max_rate = 30;
            break;
        case OutputKind::Psp:
            // Main at level 3.0 up to its screen's 480x272; its MP4 flavour needs both a video
            // and a sound stream, at 48 kHz.
            rule.codec = DeviceH264("main", "3.0", "psp");
            rule.max_width = 480;
            rule.max_height = 272;
            rule.square_pixels = true;
            rule.max_rate = 30;
            rule.needs_video = true;
            rule.needs_audio = true;
            rule.sample_rates = {48000};
            break;
        case OutputKind::Iphone:
            rule.codec = DeviceH264("high", "", "");
            rule.max_width = 1920;
            rule.max_height = 1080;
            rule.max_rate = 60;
            break;
        case OutputKind::Mp3:
        case OutputKind::Wma:
            rule.video = false;
            break;
        case OutputKind::Wav:
            rule.video = false;
            rule.max_channels = 0;  // PCM keeps every channel at every rate
            rule.max_sample_rate = 0;
            break;
    }
    return rule;
}

// With a full stop whatever the locale, as FFmpeg reads it.
std::string Text(double value) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

int RoundDown(double value, int multiple) {
    return std::max(multiple, int(std::floor(value / multiple + 1e-9)) * multiple);
}

bool QuarterTurn(double rotation) {
    const double turn = std::fmod(std::fabs(std::round(rotation)), 180.0);
    return std::fabs(turn - 90) < 1;
}

// The rate controller for RealVideo: the buffer stays at 480 kbit (every frame fits a packet)
// and the rate allows two thirds of it per frame, so that slow clips do not overflow it.
std::vector<std::string> RateControl(double frame_rate) {
    const int kilobits = int(std::min(8000.0, 320.0 * std::max(1.0, frame_rate)));
    const std::string rate = std::to_string(kilobits) + "k";
    return {"-b:v", rate, "-maxrate", rate, "-bufsize", "480k"};
}

// A stream whose first frame comes long after the input's start (a recording whose video
// starts hours in) is converted from that frame: kept where it was, the MPEG-4 family would
// write hours of repeated frames and then refuse, the others an output hours long. A stream
// that starts with the others keeps its offset, so that picture and sound stay together.
// Its start is taken either way from zero: past 2^31 ms (596 h) a decoder that keeps
// milliseconds in 32 bits (WMV's) hands its frames on with times wrapped below zero, still
// one after another.
constexpr std::string_view kFromItsFirstFrame = "setpts='if(gt(abs(STARTT),600),PTS-STARTPTS,PTS)'";
constexpr std::string_view kSoundFromItsFirstFrame =
    "asetpts='if(gt(abs(STARTT),600),PTS-STARTPTS,PTS)'";

// FFmpeg takes a packet whose time is more than 30 hours from the one before it for an error
// and drops its time, and then the frame. An input listed as longer than that holds a stream
// that starts that late (GStreamer's ASF muxer writes video 1000 hours after its sound): its
// times are real, and are kept.
constexpr double kFfmpegTimeJumpSeconds = 30 * 3600;

// Matroska keeps times in milliseconds. FFmpeg moves every stream a few of them later when the
// sound's encoder starts before zero, and above 120 frames a second that puts frames' times
// onto the halves of their own frame rate's ticks: a player that stamps frames at that rate
// gives two of them the same time. The picture then starts at zero and the sound's first
// packet a little before it, as Matroska allows.
constexpr double kMatroskaMaxShiftedRate = 120;

// The picture: fields woven into frames first (a scaler mixes them otherwise), then the size
// and range the kind's players take, then 8-bit 4:2:0, the only format all of them decode.
std::string VideoFilters(OutputKind kind, const KindRule& rule, const StreamInfo& video) {
    std::vector<std::string> filters{std::string(kFromItsFirstFrame)};
    if (video.interlaced) {
        filters.push_back("yadif");
    }
    const PictureSize size = OutputPictureSize(kind, video);
    const bool quarter = QuarterTurn(video.rotation);  // FFmpeg turns the picture first
    const int width = quarter ? video.height : video.width;
    const int height = quarter ? video.width : video.height;
    std::string scale;
    if (size.width != width || size.height != height) {
        scale = std::to_string(size.width) + ":" + std::to_string(size.height);
    }
    if (video.full_range) {
        scale += std::string(scale.empty() ? "" : ":") + "out_range=tv";
    }
    if (!scale.empty()) {
        filters.push_back("scale=" + scale);
    }
    if (size.square_pixels) {
        filters.push_back("setsar=1");
    }
    if (rule.pad_cif) {
        filters.push_back("pad=" + std::to_string(rule.max_width) + ":" +
                          std::to_string(rule.max_height) + ":-1:-1");
    }
    filters.push_back("format=yuv420p");
    std::string chain;
    for (const std::string& filter : filters) {
        chain += (chain.empty() ? "" : ",") + filter;
    }
    return chain;
}

// A sample rate the kind's encoder and players take: one of its rates, the nearest at or above
// the input's (so that nothing of the sound is lost), else its highest.
int SampleRate(int input, const KindRule& rule) {
    for (int rate : rule.sample_rates) {
        if (rate >= input && rate <= rule.max_sample_rate) {
            return rate;
        }
    }
    return rule.sample_rates.back();
}

void AddAudio(const KindRule& rule, const StreamInfo& audio, int output_index,
              std::vector<std::string>& options) {
    options.insert(options.end(), {"-map", "0:" + std::to_string(audio.index)});
    const std::string stream = ":a:" + std::to_string(output_index);
    options.insert(options.end(), {"-filter" + stream, std::string(kSoundFromItsFirstFrame)});
    if (rule.max_channels > 0 && audio.channels > rule.max_channels) {
        // FFmpeg's own downmix: centre and surrounds folded into the front pair.
        options.insert(options.end(), {"-ac" + stream, std::to_string(rule.max_channels)});
    }
    if (rule.max_sample_rate > 0) {
        const int rate = SampleRate(audio.sample_rate, rule);
        if (rate != audio.sample_rate) {
            options.insert(options.end(), {"-ar" + stream, std::to_string(rate)});
        }
    }
}

bool CopiesIntoMatroska(const StreamInfo& subtitle) {
    for (std::string_view codec :
         {"subrip", "ass", "ssa", "webvtt", "dvd_subtitle", "hdmv_pgs_subtitle", "dvb_subtitle"}) {
        if (subtitle.codec == codec) {
            return true;
        }
    }
    return false;
}

void AddSubtitles(const KindRule& rule, const MediaInfo& input, std::vector<std::string>& options) {
    int index = 0;
    for (const StreamInfo* subtitle : input.Subtitles()) {
        std::string codec;
        if (rule.subtitles == Subtitles::Matroska) {
            // Text of any kind becomes SubRip where Matroska cannot hold it as it is.
            codec = CopiesIntoMatroska(*subtitle) ? "copy"
                    : subtitle->text_subtitle     ? "subrip"
                                                  : "";
        } else if (rule.subtitles == Subtitles::TimedText && subtitle->text_subtitle) {
            codec = "mov_text";  // MP4's and MOV's own text; pictures cannot be stored
        }
        if (codec.empty() || subtitle->codec == "eia_608") {
            continue;
        }
        options.insert(options.end(), {"-map", "0:" + std::to_string(subtitle->index),
                                       "-c:s:" + std::to_string(index), codec});
        ++index;
    }
}

}  // namespace

OutputKind KindOfOutput(std::string_view output, Direction direction) {
    if (direction == Direction::VideoToXvid) {
        return OutputKind::Xvid;
    }
    // The device kinds first: their suffixes end in ".mp4" too.
    static constexpr std::pair<std::string_view, OutputKind> kSuffixes[] = {
        {"-ipod.mp4", OutputKind::Ipod},     {"-psp.mp4", OutputKind::Psp},
        {"-iphone.mp4", OutputKind::Iphone}, {".avi", OutputKind::Avi},
        {".mov", OutputKind::Mov},           {".rm", OutputKind::Rm},
        {".mp4", OutputKind::Mp4},           {".mp3", OutputKind::Mp3},
        {".wma", OutputKind::Wma},           {".ogg", OutputKind::Ogg},
        {".wav", OutputKind::Wav},           {".3gp", OutputKind::ThreeGp},
        {".mkv", OutputKind::Mkv},           {".wmv", OutputKind::Wmv}};
    for (const auto& [suffix, kind] : kSuffixes) {
        if (output.ends_with(suffix)) {
            return kind;
        }
    }
    return OutputKind::Mp4;
}

PictureSize OutputPictureSize(OutputKind kind, const StreamInfo& video) {
    const KindRule rule = RuleFor(kind);
    const bool quarter = QuarterTurn(video.rotation);
    double width = quarter ? video.height : video.width;
    double height = quarter ? video.width : video.height;
    double sar = double(video.sar_num) / video.sar_den;
    if (quarter) {
        sar = 1 / sar;
    }
    PictureSize size;
    // Where the aspect cannot be stored, the pixels are made square by narrowing the picture
    // along one side, so that it keeps the shape the user saw and is never made larger.
    if (rule.square_pixels && std::fabs(sar - 1) > 0.01) {
        if (sar > 1) {
            height /= sar;
        } else {
            width *= sar;
        }
        size.square_pixels = true;
    }
    double factor = 1;
    if (rule.max_width > 0) {
        factor = std::min({1.0, rule.max_width / width, rule.max_height / height});
    }
    size.width = RoundDown(width * factor, rule.multiple);
    size.height = RoundDown(height * factor, rule.multiple);
    return size;
}

std::string ConstantRate(double frame_rate, double max_rate, bool whole) {
    double rate = frame_rate > 0 ? frame_rate : 25;
    while (max_rate > 0 && rate > max_rate * 1.001) {
        rate /= 2;
    }
    if (whole) {
        return std::to_string(std::max(1, int(std::lround(rate))));
    }
    static constexpr std::pair<double, std::string_view> kStandard[] = {
        {24000.0 / 1001, "24000/1001"}, {24, "24"}, {25, "25"},
        {30000.0 / 1001, "30000/1001"}, {30, "30"}, {50, "50"},
        {60000.0 / 1001, "60000/1001"}, {60, "60"}};
    for (const auto& [standard, text] : kStandard) {
        if (std::fabs(rate - standard) <= standard * 0.0005) {
            return std::string(text);
        }
    }
    return std::to_string(std::max(1, int(std::lround(rate))));
}

ConversionPlan PlanConversion(OutputKind kind, const MediaInfo& input) {
    ConversionPlan plan;
    const KindRule rule = RuleFor(kind);
    const StreamInfo* video = rule.video ? input.Video() : nullptr;
    const std::vector<const StreamInfo*> all_audio = input.Audio();
    if (!input.readable || (!input.Video() && all_audio.empty())) {
        plan.refusal = Words::tr(kUnreadableInput);
        return plan;
    }
    if (!rule.video && all_audio.empty()) {
        plan.refusal = Words::tr(kNoSoundInInput);
        return plan;
    }
    if ((rule.needs_video || kind == OutputKind::Xvid) && !video) {
        plan.refusal = Words::tr(kNoVideoInInput);
        return plan;
    }

    std::vector<std::string>& options = plan.options;
    if (input.duration && *input.duration > kFfmpegTimeJumpSeconds) {
        options.insert(options.end(),
                       {"-dts_error_threshold", Text(std::ceil(*input.duration) + 3600)});
    }
    if (video) {
        // Named by its index: an attached picture (cover art) is never taken for the video.
        options.insert(options.end(), {"-map", "0:" + std::to_string(video->index)});
        options.insert(options.end(), {"-vf", VideoFilters(kind, rule, *video)});
        const double max_rate = rule.max_rate;
        if (rule.constant_rate || (max_rate > 0 && video->frame_rate > max_rate * 1.001)) {
            // The MPEG-4 family takes no time base finer than 1/65535, which variable-rate
            // phone video (90 kHz) has; the devices no rate above their level's.
            options.insert(options.end(),
                           {"-r", ConstantRate(video->frame_rate, max_rate, rule.whole_rate)});
        }
        if (kind == OutputKind::Mkv && video->frame_rate > kMatroskaMaxShiftedRate) {
            options.insert(options.end(), {"-avoid_negative_ts", "disabled"});
        }
        if (kind == OutputKind::Rm) {
            const std::vector<std::string> control =
                RateControl(video->frame_rate > 0 ? video->frame_rate : 25);
            options.insert(options.end(), control.begin(), control.end());
        }
    }

    std::vector<const StreamInfo*> audio;
    if (rule.all_audio) {
        audio = all_audio;
    } else if (const StreamInfo* main = input.MainAudio()) {
        audio.push_back(main);
    }
    for (std::size_t i = 0; i < audio.size(); ++i) {
        AddAudio(rule, *audio[i], int(i), options);
    }
    if (rule.needs_audio && audio.empty()) {
        // A silent track as long as the video: the PSP plays no MP4 without sound.
        std::string silence = "anullsrc=channel_layout=stereo:sample_rate=48000";
        if (input.duration) {
            silence += ",atrim=duration=" + Text(*input.duration);
        }
        options.insert(options.end(), {"-filter_complex", silence + "[silence]", "-map",
                                       "[silence]", "-shortest"});
    }
    if (video) {
        AddSubtitles(rule, input, options);
    }
    options.insert(options.end(), rule.codec.begin(), rule.codec.end());
    return plan;
}

}  // namespace job
