#include "media/PartsPlan.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

namespace job {

namespace {

// The containers whose frames are cut cleanly by time: they seek by an index to a key frame at
// or before the time asked for. MPEG program and transport streams, Ogg and raw streams seek
// by bytes or by bisection over every packet, key frame or not, and land after the key frame
// before it: the decoder then starts at the next one, seconds later with H.264's long groups,
// and the part loses the frames between. Matroska and ASF keep milliseconds, far finer than
// half a frame; where their video starts a frame or two after the file, the file stays one
// converter (PlanParts).
bool CutsCleanly(const std::string& format) {
    const std::string_view first = std::string_view(format).substr(0, format.find(','));
    for (std::string_view name : {"avi", "mov", "matroska", "asf"}) {
        if (first == name) {
            return true;
        }
    }
    return false;
}

// A rate as FFmpeg's text gives it: "25", "30000/1001".
struct Fraction {
    long long numerator = 0;
    long long denominator = 1;
    double Value() const { return double(numerator) / double(denominator); }
};

std::optional<Fraction> RateFraction(std::string_view text) {
    const std::size_t slash = text.find('/');
    Fraction rate;
    const std::string_view top = text.substr(0, slash);
    if (std::from_chars(top.data(), top.data() + top.size(), rate.numerator).ec != std::errc()) {
        return std::nullopt;
    }
    if (slash != std::string_view::npos) {
        const std::string_view bottom = text.substr(slash + 1);
        if (std::from_chars(bottom.data(), bottom.data() + bottom.size(), rate.denominator).ec !=
            std::errc()) {
            return std::nullopt;
        }
    }
    // The rates ConstantRate gives; bounded so that the cuts' arithmetic stays within 64 bits
    // for every input that is cut (under FFmpeg's time jump of 30 hours).
    if (rate.numerator <= 0 || rate.denominator <= 0 || rate.denominator > 1001 ||
        rate.numerator > 1000 * rate.denominator) {
        return std::nullopt;
    }
    return rate;
}

// The cut before the output frame `frame`: half a frame before its place, as whole
// microseconds, rounded up. FFmpeg reads a trim's times as microseconds, cutting off what is
// finer, and then rounds them to its input's ticks, halves up; AVI's ticks are its frames, so
// that the exact half (465.5 frames at 30 fps) must not be read a hair below it, which would
// move the cut by a whole frame.
std::string CutText(long long start_microseconds, long long frame, const Fraction& rate) {
    const long long numerator = (2 * frame - 1) * rate.denominator * 1000000;
    const long long denominator = 2 * rate.numerator;
    long long microseconds = numerator / denominator + (numerator % denominator > 0 ? 1 : 0);
    microseconds += start_microseconds;
    const bool negative = microseconds < 0;
    const long long whole = (negative ? -microseconds : microseconds) / 1000000;
    std::string fraction = std::to_string((negative ? -microseconds : microseconds) % 1000000);
    fraction.insert(0, 6 - fraction.size(), '0');
    return std::string(negative ? "-" : "") + std::to_string(whole) + "." + fraction;
}

std::ptrdiff_t Find(const std::vector<std::string>& options, std::string_view option) {
    const auto at = std::find(options.begin(), options.end(), option);
    return at == options.end() || at + 1 == options.end() ? -1 : at - options.begin();
}

// The join's options for a sound it converts from its second input: the plan's, without the
// picture's (its parts are copied), each stream of the input named as the second input's.
std::vector<std::string> SoundFromSecondInput(const std::vector<std::string>& options,
                                              int video_index) {
    std::vector<std::string> sound;
    for (std::size_t i = 0; i < options.size(); ++i) {
        const std::string& option = options[i];
        const bool has_value = i + 1 < options.size();
        if (has_value && (option == "-vf" || option == "-r" || option == "-fps_mode")) {
            ++i;
        } else if (has_value && option == "-map") {
            if (options[i + 1] != "0:" + std::to_string(video_index)) {
                sound.insert(sound.end(), {"-map", "1" + options[i + 1].substr(1)});
            }
            ++i;
        } else {
            sound.push_back(option);
        }
    }
    return sound;
}

// The plan's picture filters after the first, which moves a late stream to zero: a part keeps
// the input's own times instead, and only inputs whose video starts with the file are cut.
std::optional<std::string_view> AfterFirstFilter(std::string_view chain) {
    if (!chain.starts_with(kFromItsFirstFrame) ||
        !chain.substr(kFromItsFirstFrame.size()).starts_with(',')) {
        return std::nullopt;
    }
    return chain.substr(kFromItsFirstFrame.size() + 1);
}

// A video that starts this long after the file is converted from its first frame as if that
// were the start (kFromItsFirstFrame), where the parts keep the input's times.
constexpr double kLateVideo = 600;

// A part's converter seeks this much before its range, so that a demuxer that lands a little
// late still lands before it.
constexpr double kSeekMargin = 1;

}  // namespace

std::optional<double> PartRange::Length(double rate) const {
    if (!end) {
        return std::nullopt;
    }
    return double(*end - first) / rate;
}

std::size_t PartsCount(double seconds, std::size_t width, double part) {
    if (!(seconds > 0)) {
        return 1;
    }
    const double fit = std::min(std::floor(seconds / kShortestPart), double(kMostParts));
    const std::size_t at_once = std::min<std::size_t>(width, fit < 1 ? 1 : std::size_t(fit));
    if (at_once < 2) {
        return 1;
    }
    // Whole rounds: a last round narrower than the width would leave cores idle at the end.
    const double most = std::floor(fit / double(at_once));
    const double rounds = std::round(seconds / (double(at_once) * std::max(part, kShortestPart)));
    return at_once * std::size_t(std::clamp(rounds, 1.0, std::max(1.0, most)));
}

std::optional<PartsLayout> PlanParts(OutputKind kind, const MediaInfo& input,
                                     const ConversionPlan& plan, std::size_t width, double part) {
    if (!input.duration) {
        return std::nullopt;
    }
    return PlanPartsOf(kind, input, plan, PartsCount(*input.duration, width, part), width);
}

std::optional<PartsLayout> PlanPartsOf(OutputKind kind, const MediaInfo& input,
                                       const ConversionPlan& plan, std::size_t count,
                                       std::size_t width) {
    const StreamInfo* video = input.Video();
    const KindRow& row = RowOf(kind);
    if (!row.parts_gain || !plan.refusal.empty() || !video || !input.duration || !input.start ||
        !CutsCleanly(input.format) || !video->steady_rate) {
        return std::nullopt;
    }
    if (count < 2) {
        return std::nullopt;
    }
    // An input listed as longer than FFmpeg's time jump holds a stream that starts that late,
    // and a graph of filters of the plan's own cannot be cut.
    if (Find(plan.options, "-dts_error_threshold") >= 0 ||
        Find(plan.options, "-filter_complex") >= 0) {
        return std::nullopt;
    }
    const std::ptrdiff_t filters = Find(plan.options, "-vf");
    const std::optional<std::string_view> after_first =
        filters < 0 ? std::nullopt : AfterFirstFilter(plan.options[filters + 1]);
    if (!after_first) {
        return std::nullopt;
    }
    // The kinds that keep the input's rate (Theora) are given it as a constant one, so that
    // each part's length is a whole number of frames.
    std::vector<std::string> options = plan.options;
    std::ptrdiff_t rate_at = Find(options, "-r");
    if (rate_at < 0) {
        if (!(video->frame_rate > 0)) {
            return std::nullopt;
        }
        options.insert(options.begin() + filters + 2, {"-r", ConstantRate(video->frame_rate, 0)});
        rate_at = filters + 2;
    }
    const std::optional<Fraction> fraction = RateFraction(options[rate_at + 1]);
    if (!fraction) {
        return std::nullopt;
    }
    const std::optional<double> rate = fraction->Value();
    // A kind that drops frames to lower the rate (3GP above 30 fps) makes a frame past a
    // part's range at its seam, which the join keeps twice: such a file stays one converter.
    if (!rate || (video->frame_rate > 0 && *rate < video->frame_rate * 0.999)) {
        return std::nullopt;
    }

    PartsLayout layout;
    layout.rate = *rate;
    layout.width = std::min(width, count);
    const std::string chain(*after_first);
    const double start = *input.start;
    // The listing gives the start in microseconds.
    const auto start_microseconds = (long long)std::llround(start * 1e6);
    const auto frames = (long long)std::ceil(*input.duration * *rate);
    // A video that starts a frame or more after the file (H.264 with B-frames in Matroska,
    // ASF's delay): the join reads the parts from the first one's first frame, a frame or more
    // ahead of the sound and of where one converter puts the picture.
    if (video->start && *video->start - start > kLateVideo) {
        return std::nullopt;  // one converter moves it to zero (kFromItsFirstFrame)
    }
    if (video->start && std::llround((*video->start - start) * *rate) != 0) {
        return std::nullopt;
    }
    // Spread evenly, each part's first frame rounded up: many parts of one rounded-up length
    // would leave the last one short or empty.
    const auto first_of = [frames, count](std::size_t i) {
        return ((long long)i * frames + (long long)count - 1) / (long long)count;
    };
    for (std::size_t i = 0; i < count; ++i) {
        PartRange range;
        range.first = first_of(i);
        if (i + 1 < count) {
            range.end = first_of(i + 1);
        }
        // Each frame belongs to the part whose range holds its place, the cut half a frame
        // before the first frame's place.
        const double cut = (double(range.first) - 0.5) / *rate;
        std::string trim = "trim=";
        if (i > 0) {
            trim += "start=" + CutText(start_microseconds, range.first, *fraction);
        }
        if (range.end) {
            trim += std::string(i > 0 ? ":" : "") +
                    "end=" + CutText(start_microseconds, *range.end, *fraction);
        }
        std::vector<std::string> before{"-copyts"};
        if (i > 0) {
            before.insert(before.end(), {"-ss", NumberText(std::max(0.0, cut - kSeekMargin)),
                                         "-noaccurate_seek"});
        }
        std::vector<std::string> part = options;
        // The part's own zero is no whole number of ticks of a rate such as 30000/1001 written
        // in decimals: each frame's time is rounded to its tick, where setpts would cut the
        // fraction off and put a frame a hair before its tick onto the one before.
        part[filters + 1] = chain + "," + trim + ",setpts=round(PTS-" +
                            NumberText(start + range.Start(*rate)) + "/TB)";
        part.insert(part.end(), {"-an", "-sn", "-dn"});
        if (row.muxer == "avi") {
            // AVI places frames by their count from its first: a part whose range starts in a
            // hole of the input (a frame libxvid did not code) would have its first frame
            // moved to its start. Matroska keeps each frame's time, and the join writes AVI.
            if (Find(part, "-vcodec") < 0 && Find(part, "-c:v") < 0) {
                part.insert(part.end(), {"-c:v", "mpeg4"});  // AVI's own, not Matroska's
            }
            part.insert(part.end(), {"-f", "matroska"});
            layout.video_suffix = ".mkv";
        }
        layout.ranges.push_back(range);
        layout.before_input.push_back(std::move(before));
        layout.options.push_back(std::move(part));
    }
    // The join copies the parts, at the rate they were made at.
    layout.join = {"-map", "0:v"};
    const bool sound = !input.Audio().empty();
    if (sound && row.join_converts_sound) {
        layout.join_reads_input = true;
        const std::vector<std::string> own = SoundFromSecondInput(plan.options, video->index);
        layout.join.insert(layout.join.end(), own.begin(), own.end());
        layout.join.insert(layout.join.end(), {"-c:v", "copy"});
    } else {
        if (sound) {
            layout.sound = plan.options;
            layout.sound.insert(layout.sound.end(), {"-vn", "-sn", "-dn"});
            layout.join.insert(layout.join.end(), {"-map", "1:a"});
        }
        layout.join.insert(layout.join.end(), {"-c", "copy"});
        if (const std::ptrdiff_t muxer = Find(plan.options, "-f"); muxer >= 0) {
            layout.join.insert(layout.join.end(), {"-f", plan.options[muxer + 1]});
        }
        // The join writes the muxer as one converter does (OGG's pages).
        layout.join.insert(layout.join.end(), row.rule.picture_muxer.begin(),
                           row.rule.picture_muxer.end());
    }
    if (const std::ptrdiff_t codec = Find(options, "-vcodec");
        !layout.video_suffix.empty() && codec >= 0 && options[codec + 1] == "libxvid") {
        layout.join.insert(layout.join.end(), {"-tag:v", "xvid"});  // Matroska keeps no tag
    }
    layout.join.insert(layout.join.end(), {"-r", options[rate_at + 1]});
    return layout;
}

std::string ConcatList(const std::vector<std::string>& names, const PartsLayout& layout) {
    std::string list = "ffconcat version 1.0\n";
    for (std::size_t i = 0; i < names.size() && i < layout.ranges.size(); ++i) {
        std::string quoted;
        for (char c : names[i]) {
            quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
        }
        list += "file '" + quoted + "'\ninpoint 0\n";
        if (const std::optional<double> length = layout.ranges[i].Length(layout.rate)) {
            list += "duration " + NumberText(*length) + "\n";
        }
    }
    return list;
}

}  // namespace job
