#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Words.h"
#include "media/Kinds.h"
#include "media/MediaInfo.h"

// The converter's options for one input and one output kind, chosen from what the input holds
// (its listing, MediaInfo) so that every real file becomes a file that plays where the kind is
// meant to play, or is refused in this program's own words. Each rule is a short step in
// ConversionRules.cpp with its reason, each kind's part of them in its row (Kinds.cpp).
namespace job {

struct ConversionPlan {
    std::vector<std::string> options;  // after the input, before the output path
    std::string refusal;               // not empty: nothing is converted, for this reason
};

// The refusals, in this program's words.
inline constexpr const char* kUnreadableInput =
    Words::Later("The input is not a video or sound file that can be converted.");
inline constexpr const char* kNoSoundInInput = Words::Later("The input has no sound to convert.");
inline constexpr const char* kNoVideoInInput = Words::Later("The input has no video to convert.");

ConversionPlan PlanConversion(OutputKind kind, const MediaInfo& input);

// The output picture's size for a kind: what the rules give the scaler (exposed for tests).
struct PictureSize {
    int width = 0;
    int height = 0;
    bool square_pixels = false;  // the sample aspect was applied to the pixels
};
PictureSize OutputPictureSize(OutputKind kind, const StreamInfo& video);

// The constant rate the kinds that need one get: a standard rate where the input is within
// half a percent of one, else the input's rate to the nearest whole frame (at least 1), as
// FFmpeg's rate text ("30000/1001", "12"). Rates above max_rate are halved until they fit.
// Where the container keeps whole rates only (whole), the nearest whole rate ("30").
std::string ConstantRate(double frame_rate, double max_rate, bool whole = false);

// A number as FFmpeg reads it: with a full stop whatever the locale.
std::string NumberText(double value);

// The first of the picture's filters: a stream whose first frame comes long after the input's
// start (a recording whose video starts hours in) is converted from that frame. Kept where it
// was, the MPEG-4 family would write hours of repeated frames and then refuse, the others an
// output hours long. A stream that starts with the others keeps its offset, so that picture and
// sound stay together. Its start is taken either way from zero: past 2^31 ms (596 h) a decoder
// that keeps milliseconds in 32 bits (WMV's) hands its frames on with times wrapped below
// zero, still one after another.
inline constexpr std::string_view kFromItsFirstFrame =
    "setpts='if(gt(abs(STARTT),600),PTS-STARTPTS,PTS)'";

}  // namespace job
