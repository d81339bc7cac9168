#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What an input holds, as the probe lists it (ParseProbeListing): its length and, per stream,
// what the rules for the output need.
namespace job {

enum class StreamKind { Video, Audio, Subtitle, Data, Attachment, Other };

struct StreamInfo {
    int index = 0;  // N in "Stream #0:N", which "-map 0:N" names
    StreamKind kind = StreamKind::Other;
    std::string codec;    // "h264", "mpeg2video", "aac", "subrip"
    std::string profile;  // "High 4:4:4 Predictive", "LC"; empty when not listed
    std::string language;
    bool is_default = false;
    bool attached_picture = false;  // cover art: a picture, never the input's video

    // Video
    std::string pixel_format;  // "yuv420p", "yuvj422p", "bgr0"
    bool full_range = false;   // "(pc" or a yuvj format
    bool interlaced = false;   // the listing names a field order other than progressive
    int width = 0;
    int height = 0;
    int sar_num = 1;  // sample (pixel) aspect ratio
    int sar_den = 1;
    double frame_rate = 0;     // the rate its frames come at; 0 when not known
    bool steady_rate = false;  // its average rate is the rate its frames come at
    double rotation = 0;       // degrees, from the display matrix
    // Its first time, in seconds, where the probe lists it (not the text listing).
    std::optional<double> start;
    // Its packets as the probe counted them (-count_packets); none when not counted.
    std::optional<long long> packets;

    // Audio
    int sample_rate = 0;
    int channels = 0;

    // Subtitles
    bool text_subtitle = false;  // text (SRT, ASS, timed text); bitmap otherwise

    bool operator==(const StreamInfo&) const = default;
};

struct MediaInfo {
    bool readable = false;           // the converter opened it as media
    std::string error;               // otherwise, the converter's own reason
    std::optional<double> duration;  // seconds; none for "N/A"
    std::optional<double> start;     // the first time in the file, in seconds
    std::string format;              // the demuxer's names: "avi", "mov,mp4,m4a,3gp,3g2,mj2"
    int chapters = 0;
    std::vector<StreamInfo> streams;

    // The input's video: the first video stream that is not an attached picture.
    const StreamInfo* Video() const;
    // Every audio stream, in order.
    std::vector<const StreamInfo*> Audio() const;
    // The audio a one-track kind takes: the default track, or else the first.
    const StreamInfo* MainAudio() const;
    std::vector<const StreamInfo*> Subtitles() const;

    bool operator==(const MediaInfo&) const = default;
};

// FFmpeg's human-readable listing ("-hide_banner -i FILE"), which the job does not read: a
// metadata key is printed in it with its line breaks, and can write a length, a stream or a
// rotation that no reader of the text can tell from FFmpeg's own.
//
// Parses the listing of the first input ("Input #0"); an unreadable input gives readable false
// and, as error, the converter's last line (such as "x.avi: Invalid data found when processing
// input"). Of a listing of several files, the given one's ("Input #N", "Stream #N:…").
//
// With listed_as, the name the converter was given for the input, the listing is read from the
// header line that names it so to the end: a name or a metadata key that holds line breaks can
// write lines that read like another input's header or streams, but not that header, and no other
// input's header can stand in the text read. Without that header (a converter that names its inputs
// otherwise), the whole text is read as above.
MediaInfo ParseMediaListing(std::string_view listing, int input = 0,
                            std::string_view listed_as = {});

// Where the converter's header line for input ("Input #N, <formats>, from '<listed_as>':")
// starts, at a line start at or after from, and where that line ends (before its line break);
// nothing until the text holds it with its line break. Resume, when given, is where a later
// search of the same text grown longer need start.
struct HeaderLine {
    std::size_t start = 0;
    std::size_t end = 0;
    std::string_view format;
};
std::optional<HeaderLine> FindInputHeader(std::string_view text, int input,
                                          std::string_view listed_as, std::size_t from = 0,
                                          std::size_t* resume = nullptr);

// Parses what the probe (MakeProbeCommand) printed of one input: ffprobe's JSON, whose every
// string is escaped, so that no name or tag can write a field of its own. Text that is not one
// whole JSON object (cut short, flooded, not JSON) is an unreadable listing with no reason; an
// input the probe could not open gives, as error, the converter's own line for it:
// "<listed_as>: <reason>" ("x.avi: Invalid data found when processing input").
MediaInfo ParseProbeListing(std::string_view json, std::string_view listed_as = {});

// The most of a listing the job keeps: a file with thousands of streams or chapters lists
// far less than this, and a converter that floods is not kept in memory.
inline constexpr std::size_t kMaxListingBytes = 4 * 1024 * 1024;

}  // namespace job
