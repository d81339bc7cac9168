#include "media/ConversionRules.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "base/Words.h"

namespace job {

namespace {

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

// The sound's filter for the same (kFromItsFirstFrame).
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
    if (rule.fills_holes && video.steady_rate && video.frame_rate > 0) {
        // Left to the encoder's constant rate, the frame after a hole would be shown early,
        // in the hole; this filter shows the frame before again.
        filters.push_back("fps=" + ConstantRate(video.frame_rate, rule.max_rate, rule.whole_rate));
    }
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

std::string NumberText(double value) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

PictureSize OutputPictureSize(OutputKind kind, const StreamInfo& video) {
    const KindRule& rule = RowOf(kind).rule;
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
    const KindRow& row = RowOf(kind);
    const KindRule& rule = row.rule;
    const StreamInfo* video = row.sound_only ? nullptr : input.Video();
    const std::vector<const StreamInfo*> all_audio = input.Audio();
    if (!input.readable || (!input.Video() && all_audio.empty())) {
        plan.refusal = Words::tr(kUnreadableInput);
        return plan;
    }
    if (row.sound_only && all_audio.empty()) {
        plan.refusal = Words::tr(kNoSoundInInput);
        return plan;
    }
    if (rule.needs_video && !video) {
        plan.refusal = Words::tr(kNoVideoInInput);
        return plan;
    }

    std::vector<std::string>& options = plan.options;
    if (input.duration && *input.duration > kFfmpegTimeJumpSeconds) {
        options.insert(options.end(),
                       {"-dts_error_threshold", NumberText(std::ceil(*input.duration) + 3600)});
    }
    if (video) {
        // Named by its index: an attached picture (cover art) is never taken for the video.
        options.insert(options.end(), {"-map", "0:" + std::to_string(video->index)});
        options.insert(options.end(), {"-vf", VideoFilters(kind, rule, *video)});
        const double max_rate = rule.max_rate;
        const bool slower = max_rate > 0 && video->frame_rate > max_rate * 1.001;
        if (rule.constant_rate || slower) {
            // The MPEG-4 family takes no time base finer than 1/65535, which variable-rate
            // phone video (90 kHz) has; the devices no rate above their level's.
            options.insert(options.end(),
                           {"-r", ConstantRate(video->frame_rate, max_rate, rule.whole_rate)});
        }
        if (rule.matroska_times && video->frame_rate > kMatroskaMaxShiftedRate) {
            options.insert(options.end(), {"-avoid_negative_ts", "disabled"});
        }
        if (rule.rate_control) {
            const std::vector<std::string> control =
                RateControl(video->frame_rate > 0 ? video->frame_rate : 25);
            options.insert(options.end(), control.begin(), control.end());
        }
        // FFmpeg fills a hole in a steady input (a frame the encoder did not code) wherever
        // the muxer does not say it takes any times, with the frame after it, shown early;
        // each frame keeps its own time instead. A rate made slower, or one the frames do not
        // keep to, is left to FFmpeg's even spacing.
        if (video->steady_rate && !slower && !rule.fills_holes) {
            options.insert(options.end(), {"-fps_mode", "vfr"});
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
            silence += ",atrim=duration=" + NumberText(*input.duration);
        }
        options.insert(options.end(), {"-filter_complex", silence + "[silence]", "-map",
                                       "[silence]", "-shortest"});
    }
    if (video) {
        AddSubtitles(rule, input, options);
    }
    options.insert(options.end(), rule.codec.begin(), rule.codec.end());
    if (video) {
        options.insert(options.end(), rule.picture_muxer.begin(), rule.picture_muxer.end());
    }
    return plan;
}

}  // namespace job
