#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "media/ConversionRules.h"
#include "media/MediaInfo.h"

// One long file converted in parts at once, where the kind's encoder keeps about one core busy:
// each part one converter over a range of the input's frames, video only, with the plan's
// options; the sound once, whole, by one more; then one converter joins them by stream copy.
//
// A part is a range of output frames [first, end) at the plan's constant rate. Its converter
// keeps the input's own times (-copyts), seeks to a key frame before the range and decodes
// from there, so that the plan's filters (a deinterlacer's neighbours too) see what one
// converter sees; after them a trim keeps the frames whose times fall in the range, cut half a
// frame before each frame's place, so that every frame of the input is in exactly one part,
// and the part starts at its own zero. The join gives each part its exact length, so the parts
// follow each other on the output's frame grid.
namespace job {

struct PartRange {
    long long first = 0;           // output frames
    std::optional<long long> end;  // none for the last part, which runs to the input's end
    double Start(double rate) const { return double(first) / rate; }
    std::optional<double> Length(double rate) const;
};

struct PartsLayout {
    double rate = 0;  // output frames a second
    std::vector<PartRange> ranges;
    std::size_t width = 0;  // how many of them run at once
    // Each part's converter: its options before the input, and after it.
    std::vector<std::vector<std::string>> before_input;
    std::vector<std::vector<std::string>> options;
    // What the picture's parts' files end in, where not in the output's suffix.
    std::string video_suffix;
    std::vector<std::string> sound;  // the sound's converter's options; empty: none of its own
    // The join's options after its inputs: the parts' list, then the sound's file, or the
    // input itself where the join converts the sound (join_reads_input).
    std::vector<std::string> join;
    bool join_reads_input = false;
};

// A part shorter than this gains less than the seek and the converter's start cost.
inline constexpr double kShortestPart = 15;  // seconds
// A long film is cut into rounds of parts about this long, width of them at a time, so that
// finished parts pile up as it goes and a kill loses at most the parts that were running.
inline constexpr double kPartLength = 60;  // seconds
// Each part is a file held open and handed to the join.
inline constexpr std::size_t kMostParts = 240;

// How many parts an input of this length gets at most width converters at once, each about
// part seconds long and at least kShortestPart, in whole rounds of the width: one when parts
// do not gain.
std::size_t PartsCount(double seconds, std::size_t width, double part = kPartLength);

// The parts for the plan, at most width of them at once, or none when the input stays one
// converter: a kind that does not gain, an input too short, one whose frames cannot be found
// by time (a container that does not cut cleanly, a start not known, a variable rate, times
// past FFmpeg's jump limit).
std::optional<PartsLayout> PlanParts(OutputKind kind, const MediaInfo& input,
                                     const ConversionPlan& plan, std::size_t width,
                                     double part = kPartLength);
// The same cut into count parts, width of them at once: an interrupted run's own plan.
std::optional<PartsLayout> PlanPartsOf(OutputKind kind, const MediaInfo& input,
                                       const ConversionPlan& plan, std::size_t count,
                                       std::size_t width);

// The concat list of the parts, named relative to the list's own folder, each with its exact
// length but the last, and each read from its own zero: a part whose range starts in a hole of
// the input starts that much after its zero, and keeps it.
std::string ConcatList(const std::vector<std::string>& names, const PartsLayout& layout);

}  // namespace job
