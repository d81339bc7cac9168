/*
 * Reads what FFmpeg tells of an input into a MediaInfo, from either of two forms: the probe's JSON
 * or the converter's own text listing. Both paths fill one StreamInfo per stream and gather them
 * in a map by stream index, so that the list comes out in index order with one entry for an index.
 * Both call an input readable only when it has at least one stream, and both judge frame rates and
 * text subtitles by the same rules. MediaInfo's own methods then pick from that list and hand out
 * pointers into it, which hold only while the list is left as it is.
 */
#include "media/MediaInfo.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>

#include <nlohmann/json.hpp>

#include "base/LogText.h"
#include "media/Progress.h"

namespace job {

namespace {

// The views point into text and are not trimmed. Text that ends in a line break gives one more,
// empty line, and so does each "\r\n" between its two characters; the caller skips empty lines.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = text.find_first_of("\r\n", start);
        lines.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
    }
    return lines;
}

// The comma-separated fields of a stream's description; commas inside brackets or
// parentheses ("yuv420p(tv, top first)", "[SAR 1:1 DAR 4:3]") do not separate.
std::vector<std::string_view> Fields(std::string_view text) {
    std::vector<std::string_view> fields;
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Both kinds of bracket share one depth. A closing one without its opening is ignored, so
        // the depth never falls below zero and later commas still separate.
        if (c == '(' || c == '[') {
            ++depth;
        } else if ((c == ')' || c == ']') && depth > 0) {
            --depth;
        } else if (c == ',' && depth == 0) {
            fields.push_back(TrimControl(text.substr(start, i - start)));
            start = i + 1;
        }
    }
    // The rest after the last comma is added even when empty, so there is at least one field and
    // ReadStream may ask for front() and back() of any description.
    fields.push_back(TrimControl(text.substr(start)));
    return fields;
}

// "29.97", "90k": read with a full stop whatever the locale (Qt sets the user's, in which
// strtod may want a comma).
std::optional<double> Number(std::string_view text) {
    // Reading stops at the first character that is no part of the number, so units may follow:
    // "29.97 fps" gives 29.97 and "90k tbn" 90000. Leading spaces are not skipped; the text has to
    // start with the number.
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc()) {
        return std::nullopt;
    }
    return end != text.data() + text.size() && *end == 'k' ? value * 1000 : value;
}

// Takes the digits the text starts with: "44100 Hz" gives 44100. Without any, or with a number too
// large for an int, from_chars leaves the 0 in place.
int Integer(std::string_view text) {
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// "320x240" at the start of a field.
bool ReadSize(std::string_view field, int& width, int& height) {
    // What stands before the "x" must be digits alone, so a word with an x in it is not taken for
    // a size. Width and height are left untouched when the field is refused.
    const std::size_t x = field.find('x');
    if (x == 0 || x == std::string_view::npos ||
        field.substr(0, x).find_first_not_of("0123456789") != std::string_view::npos) {
        return false;
    }
    const std::string_view rest = field.substr(x + 1);
    // Ends the height where the sample aspect follows: "720x576 [SAR 64:45 DAR 16:9]" gives 720
    // and 576. Where nothing follows, npos makes the substr below take the whole rest.
    const std::size_t digits = rest.find_first_not_of("0123456789");
    if (digits == 0) {
        return false;
    }
    width = Integer(field.substr(0, x));
    height = Integer(rest.substr(0, digits));
    return true;
}

// "SAR 64:45" anywhere in a field.
void ReadSampleAspect(std::string_view field, StreamInfo& stream) {
    const std::size_t at = field.find("SAR ");
    if (at == std::string_view::npos) {
        return;
    }
    const std::string_view rest = field.substr(at + 4);
    const std::size_t colon = rest.find(':');
    if (colon == std::string_view::npos) {
        return;
    }
    // Integer stops at the first character that is no digit, so the "DAR" part behind does no
    // harm: "64:45 DAR 16:9" gives 64 and 45.
    const int num = Integer(rest.substr(0, colon));
    const int den = Integer(rest.substr(colon + 1));
    // A ratio with a zero in it means that the aspect is not known; the stream then keeps the one
    // it had.
    if (num > 0 && den > 0) {
        stream.sar_num = num;
        stream.sar_den = den;
    }
}

// The number of channels for a layout's name as FFmpeg prints it, 0 for a text that names none.
// ReadAudio relies on that 0 to go on to the next field.
int ChannelsOf(std::string_view layout) {
    static const std::map<std::string_view, int> kLayouts{{"mono", 1},
                                                          {"stereo", 2},
                                                          {"2.1", 3},
                                                          {"3.0", 3},
                                                          {"3.0(back)", 3},
                                                          {"4.0", 4},
                                                          {"quad", 4},
                                                          {"quad(side)", 4},
                                                          {"3.1", 4},
                                                          {"5.0", 5},
                                                          {"5.0(side)", 5},
                                                          {"4.1", 5},
                                                          {"5.1", 6},
                                                          {"5.1(side)", 6},
                                                          {"6.0", 6},
                                                          {"6.0(front)", 6},
                                                          {"hexagonal", 6},
                                                          {"6.1", 7},
                                                          {"6.1(back)", 7},
                                                          {"6.1(front)", 7},
                                                          {"7.0", 7},
                                                          {"7.0(front)", 7},
                                                          {"7.1", 8},
                                                          {"7.1(wide)", 8},
                                                          {"7.1(wide-side)", 8},
                                                          {"octagonal", 8},
                                                          {"downmix", 2},
                                                          {"hexadecagonal", 16}};
    if (const auto found = kLayouts.find(layout); found != kLayouts.end()) {
        return found->second;
    }
    // A layout without a name is listed by its count: "12 channels" gives 12.
    if (layout.ends_with(" channels")) {
        return Integer(layout);
    }
    return 0;
}

// Tells subtitles kept as text from those kept as pictures, by the codec's exact name. A name that
// is not in the list, such as "dvd_subtitle", counts as not text. Both listings ask here, so a
// codec added once is known to both.
bool IsTextSubtitle(std::string_view codec) {
    for (std::string_view text : {"subrip", "srt", "ass", "ssa", "mov_text", "webvtt", "text",
                                  "microdvd", "subviewer", "subviewer1", "sami", "realtext", "stl",
                                  "pjs", "mpl2", "vplayer", "jacosub", "eia_608"}) {
        if (codec == text) {
            return true;
        }
    }
    return false;
}

// The text listing's words, with a capital; the probe's lower-case ones are read by KindOfType. A
// kind added to one has to be added to the other.
StreamKind KindOf(std::string_view name) {
    if (name == "Video") {
        return StreamKind::Video;
    }
    if (name == "Audio") {
        return StreamKind::Audio;
    }
    if (name == "Subtitle") {
        return StreamKind::Subtitle;
    }
    if (name == "Data") {
        return StreamKind::Data;
    }
    if (name == "Attachment") {
        return StreamKind::Attachment;
    }
    return StreamKind::Other;
}

// The codec field: "h264 (High) (avc1 / 0x31637661)". The first group in parentheses that is
// not a codec tag ("avc1 / 0x…") is the profile.
void ReadCodec(std::string_view field, StreamInfo& stream) {
    const std::size_t space = field.find(' ');
    // Without a space the position is npos and the whole field is the codec's name.
    stream.codec = std::string(field.substr(0, space));
    if (space == std::string_view::npos) {
        return;
    }
    const std::size_t open = field.find('(', space);
    if (open == std::string_view::npos) {
        return;
    }
    std::size_t close = open + 1;
    // Counts nested parentheses, so that a profile with a pair of its own stays whole. The loop
    // leaves close one past the closing parenthesis, hence the 2 taken off below: in "h264 (High)"
    // open is 5 and close ends at 11, which gives the 4 characters of "High".
    for (int depth = 1; close < field.size() && depth > 0; ++close) {
        depth += field[close] == '(' ? 1 : field[close] == ')' ? -1 : 0;
    }
    const std::string_view group = field.substr(open + 1, close - open - 2);
    // Only this first group is looked at. When it is the codec's tag, as in "aac (mp4a /
    // 0x6134706D)", the profile stays empty.
    if (group.find(" / 0x") == std::string_view::npos) {
        stream.profile = std::string(group);
    }
}

// "yuv420p(tv, bt470bg, top first)", "yuvj422p(pc, …)", "bgr0(pc, gbr/unknown/unknown)".
void ReadPixelFormat(std::string_view field, StreamInfo& stream) {
    const std::size_t open = field.find('(');
    stream.pixel_format = std::string(field.substr(0, open));
    // The "yuvj" formats are full range by their name alone, whatever the parentheses say or if
    // there are none.
    stream.full_range = stream.pixel_format.starts_with("yuvj");
    if (open == std::string_view::npos) {
        return;
    }
    const std::string_view inside = field.substr(open + 1);
    // The range is looked for only as the first word inside the parentheses, unlike the field
    // order below, which may stand anywhere in them.
    stream.full_range = stream.full_range || inside.starts_with("pc");
    // The two "coded first" orders are fields stored in another order than they are shown in; they
    // are interlaced as well.
    stream.interlaced = inside.find("top first") != std::string_view::npos ||
                        inside.find("bottom first") != std::string_view::npos ||
                        inside.find("top coded first") != std::string_view::npos ||
                        inside.find("bottom coded first") != std::string_view::npos;
}

// Sorts the fields after the codec by their form rather than their place, since FFmpeg leaves out
// what it does not know. The size is tried before the pixel format because it comes first itself
// when the format is unknown; only field 1 can be a pixel format, so that bit rates and the like
// are not taken for one.
void ReadVideo(const std::vector<std::string_view>& fields, StreamInfo& stream) {
    double fps = 0;
    double tbr = 0;
    for (std::size_t i = 1; i < fields.size(); ++i) {
        const std::string_view field = fields[i];
        if (ReadSize(field, stream.width, stream.height)) {
            ReadSampleAspect(field, stream);
        } else if (field.starts_with("SAR ")) {
            ReadSampleAspect(field, stream);
        } else if (field.ends_with(" fps")) {
            fps = Number(field).value_or(0);
        } else if (field.find(" tbr") != std::string_view::npos) {
            tbr = Number(field).value_or(0);
        } else if (i == 1) {
            ReadPixelFormat(field, stream);
        }
    }
    // "fps" is the average, which a variable rate with a pause brings below the rate its
    // frames come at, "tbr" (a little above it); a "tbr" of twice the average is the field
    // rate of interlaced video, and one of hundreds a time base (ASF's "1k tbr").
    if (tbr >= 240) {
        // As 0 it counts as not given: the average is taken below, and the rate is not called
        // steady.
        tbr = 0;
    }
    // The guess is used when it lies between the average and one and a half times it. An average
    // of 29.5 with a guess of 30 gives 30; 25 with 50 gives 25, as 50 is above 37.5. Without an
    // average the guess stands, and without either the rate is 0. ReadVideoRates has to keep the
    // same rule.
    stream.frame_rate = fps > 0 && (tbr < fps || tbr > 1.5 * fps) ? fps : tbr;
    // Both rates must be known and lie within a thousandth of each other. For a guess of 30 that
    // is 0.03, so an average of 29.5 is not steady.
    stream.steady_rate = fps > 0 && tbr > 0 && std::fabs(fps - tbr) <= 0.001 * tbr;
}

void ReadAudio(const std::vector<std::string_view>& fields, StreamInfo& stream) {
    for (std::size_t i = 1; i < fields.size(); ++i) {
        const std::string_view field = fields[i];
        if (field.ends_with(" Hz")) {
            // The rate has to be read first, as fields are tried for a layout only after it. In
            // "44100 Hz, stereo, fltp" the second field gives 2 channels and the third is no
            // longer asked. A field that names no layout gives 0, so the next one is tried.
            stream.sample_rate = Integer(field);
        } else if (stream.channels == 0 && stream.sample_rate > 0) {
            stream.channels = ChannelsOf(field);
        }
    }
}

// "  Stream #0:1[0x2](eng): Audio: aac (LC) (mp4a / 0x6134706D), 44100 Hz, … (default)".
std::optional<StreamInfo> ReadStream(std::string_view line, std::string_view prefix) {
    // The caller has checked that the line starts with the prefix. What follows is taken off from
    // the left, part by part: the index, an id in brackets, a language in parentheses, then ": "
    // and the kind. A line that breaks this pattern gives nothing.
    std::string_view rest = line.substr(prefix.size());
    const std::size_t digits = rest.find_first_not_of("0123456789");
    if (digits == 0 || digits == std::string_view::npos) {
        return std::nullopt;
    }
    StreamInfo stream;
    stream.index = Integer(rest.substr(0, digits));
    rest = rest.substr(digits);
    if (rest.starts_with("[")) {
        // Without a closing bracket find gives npos, and adding 1 wraps it to 0: the rest stays as
        // it is and is refused below for not starting with ": ".
        rest = rest.substr(std::min(rest.find(']') + 1, rest.size()));
    }
    if (rest.starts_with("(")) {
        const std::size_t close = rest.find(')');
        if (close == std::string_view::npos) {
            return std::nullopt;
        }
        stream.language = std::string(rest.substr(1, close - 1));
        rest = rest.substr(close + 1);
    }
    if (!rest.starts_with(": ")) {
        return std::nullopt;
    }
    rest = rest.substr(2);
    // Without a second ": " the whole rest is the kind's name and the description is empty, which
    // gives a stream with an empty codec rather than none.
    const std::size_t colon = rest.find(": ");
    stream.kind = KindOf(rest.substr(0, colon));
    const std::string_view description =
        colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 2);
    const std::vector<std::string_view> fields = Fields(description);
    ReadCodec(fields.front(), stream);
    stream.attached_picture = description.find("(attached pic)") != std::string_view::npos;
    // FFmpeg writes a stream's dispositions at the end of its line, so only the last field is
    // searched for this one.
    stream.is_default = fields.back().find("(default)") != std::string_view::npos;
    if (stream.kind == StreamKind::Video) {
        ReadVideo(fields, stream);
    } else if (stream.kind == StreamKind::Audio) {
        ReadAudio(fields, stream);
    } else if (stream.kind == StreamKind::Subtitle) {
        stream.text_subtitle = IsTextSubtitle(stream.codec);
    }
    return stream;
}

// "displaymatrix: rotation of -90.00 degrees"
std::optional<double> ReadRotation(std::string_view line) {
    constexpr std::string_view kText = "displaymatrix: rotation of ";
    if (!line.starts_with(kText)) {
        return std::nullopt;
    }
    // The number ends at the space before "degrees", so "-90.00 degrees" gives -90, sign kept.
    return Number(line.substr(kText.size()));
}

// A JSON member as the probe prints it: numbers of its own as numbers, rates, times and
// sample rates as text ("30000/1001", "2.040000", "44100").
const nlohmann::json* Member(const nlohmann::json& object, const char* name) {
    // Asking something that is no object gives null like a missing name, so callers may look into
    // a listing of the wrong shape without an exception. The pointer leads into the parsed
    // document and lives no longer than it.
    if (!object.is_object()) {
        return nullptr;
    }
    const auto found = object.find(name);
    return found == object.end() ? nullptr : &*found;
}

std::string TextOf(const nlohmann::json& object, const char* name) {
    const nlohmann::json* member = Member(object, name);
    // A member of another type counts as missing, since get<std::string>() would throw for it.
    return member && member->is_string() ? member->get<std::string>() : std::string();
}

std::optional<double> NumberOf(const nlohmann::json& object, const char* name) {
    const nlohmann::json* member = Member(object, name);
    if (!member) {
        return std::nullopt;
    }
    if (member->is_number()) {
        return member->get<double>();
    }
    if (member->is_string()) {
        const std::string text = member->get<std::string>();
        double value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // Unlike Number, the whole text has to be a number: "N/A" gives nothing, and so does
        // "30000/1001", which would otherwise pass as 30000. from_chars also reads "inf" and
        // "nan", which are refused here.
        if (error == std::errc() && end == text.data() + text.size() && std::isfinite(value)) {
            return value;
        }
    }
    return std::nullopt;
}

int IntegerOf(const nlohmann::json& object, const char* name) {
    const std::optional<double> value = NumberOf(object, name);
    // The bounds are checked before the cast, as a double outside int's range must not be cast to
    // it. Missing, negative and larger values all become 0, and a fraction is cut off.
    return value && *value >= 0 && *value <= 1e9 ? int(*value) : 0;
}

bool FlagOf(const nlohmann::json& object, const char* name) {
    const nlohmann::json* disposition = Member(object, "disposition");
    return disposition && IntegerOf(*disposition, name) != 0;
}

// "num:den" or "num/den"; nothing for a zero or missing part.
std::optional<std::pair<int, int>> RatioOf(const std::string& text, char separator) {
    // Both parts have to fill their side of the separator to the last character, and both must be
    // above zero. "30000/1001" gives the pair 30000 and 1001; "0/0", the probe's way to say that a
    // rate is not known, gives nothing.
    const std::size_t at = text.find(separator);
    if (at == std::string::npos) {
        return std::nullopt;
    }
    int num = 0;
    int den = 0;
    const char* const begin = text.data();
    const auto first = std::from_chars(begin, begin + at, num);
    const auto second = std::from_chars(begin + at + 1, begin + text.size(), den);
    if (first.ec != std::errc() || second.ec != std::errc() || first.ptr != begin + at ||
        second.ptr != begin + text.size() || num <= 0 || den <= 0) {
        return std::nullopt;
    }
    return std::pair{num, den};
}

double RateOf(const nlohmann::json& object, const char* name) {
    const auto ratio = RatioOf(TextOf(object, name), '/');
    // 30000/1001 becomes about 29.97. A missing or refused ratio becomes 0, which ReadVideoRates
    // takes as not given.
    return ratio ? double(ratio->first) / ratio->second : 0;
}

StreamKind KindOfType(const std::string& type) {
    if (type == "video") {
        return StreamKind::Video;
    }
    if (type == "audio") {
        return StreamKind::Audio;
    }
    if (type == "subtitle") {
        return StreamKind::Subtitle;
    }
    if (type == "data") {
        return StreamKind::Data;
    }
    if (type == "attachment") {
        return StreamKind::Attachment;
    }
    return StreamKind::Other;
}

// The rates as the text listing names them: "fps" is the average rate, "tbr" FFmpeg's guess
// of the rate its frames come at (ReadVideo).
void ReadVideoRates(double fps, double tbr, StreamInfo& stream) {
    // The same limit and formulas as at the end of ReadVideo. They have to change together, or one
    // input would get two different rates depending on the listing it was read from. A guess of
    // 1000/1 is dropped here, and the average is used.
    if (tbr >= 240) {
        tbr = 0;
    }
    stream.frame_rate = fps > 0 && (tbr < fps || tbr > 1.5 * fps) ? fps : tbr;
    stream.steady_rate = fps > 0 && tbr > 0 && std::fabs(fps - tbr) <= 0.001 * tbr;
}

// Builds a stream from one entry of the probe's list. Only a missing or impossible index refuses
// the entry, because the index is its key in the map; other fields that are missing or of the
// wrong type fall back to empty, zero or unset.
std::optional<StreamInfo> ProbedStream(const nlohmann::json& object) {
    const nlohmann::json* index = Member(object, "index");
    // The index is compared as a long long first, so that the int taken below cannot overflow.
    if (!index || !index->is_number_integer() || index->get<long long>() < 0 ||
        index->get<long long>() > 1'000'000) {
        return std::nullopt;
    }
    StreamInfo stream;
    stream.index = index->get<int>();
    stream.kind = KindOfType(TextOf(object, "codec_type"));
    stream.codec = TextOf(object, "codec_name");
    stream.profile = TextOf(object, "profile");
    // A profile FFmpeg has no name for is printed as its number, or as "unknown".
    if (stream.profile == "unknown" ||
        (!stream.profile.empty() &&
         stream.profile.find_first_not_of("-0123456789") == std::string::npos)) {
        // "-99" is cleared, while "High 4:2:2" has letters in it and stays. Cleared, it reads the
        // same as a profile that was not given.
        stream.profile.clear();
    }
    if (const nlohmann::json* tags = Member(object, "tags")) {
        stream.language = TextOf(*tags, "language");
    }
    stream.is_default = FlagOf(object, "default");
    stream.attached_picture = FlagOf(object, "attached_pic");
    if (stream.kind == StreamKind::Video) {
        stream.pixel_format = TextOf(object, "pix_fmt");
        stream.full_range =
            stream.pixel_format.starts_with("yuvj") || TextOf(object, "color_range") == "pc";
        const std::string order = TextOf(object, "field_order");
        // The same four orders that ReadPixelFormat finds in words: top or bottom field first,
        // stored and shown alike or not. "progressive", "unknown" or no order at all counts as not
        // interlaced.
        stream.interlaced = order == "tt" || order == "bb" || order == "tb" || order == "bt";
        stream.width = IntegerOf(object, "width");
        stream.height = IntegerOf(object, "height");
        // An aspect of "0:1", which means not known, is refused by RatioOf, so the stream keeps
        // the one it was made with.
        if (const auto sar = RatioOf(TextOf(object, "sample_aspect_ratio"), ':')) {
            stream.sar_num = sar->first;
            stream.sar_den = sar->second;
        }
        ReadVideoRates(RateOf(object, "avg_frame_rate"), RateOf(object, "r_frame_rate"), stream);
        stream.start = NumberOf(object, "start_time");
        // This count is in the listing only when the probe was asked to read the packets;
        // otherwise it stays unset, which is not the same as a count of 0. The upper bound keeps
        // the cast within a long long.
        if (const std::optional<double> packets = NumberOf(object, "nb_read_packets");
            packets && *packets >= 0 && *packets <= 1e15) {
            stream.packets = static_cast<long long>(*packets);
        }
        if (const nlohmann::json* side = Member(object, "side_data_list");
            side && side->is_array()) {
            for (const nlohmann::json& data : *side) {
                if (TextOf(data, "side_data_type") == "Display Matrix") {
                    // Should a stream have several display matrices, the last one counts. One
                    // without a readable angle sets 0.
                    stream.rotation = NumberOf(data, "rotation").value_or(0);
                }
            }
        }
    } else if (stream.kind == StreamKind::Audio) {
        stream.sample_rate = IntegerOf(object, "sample_rate");
        stream.channels = IntegerOf(object, "channels");
    } else if (stream.kind == StreamKind::Subtitle) {
        stream.text_subtitle = IsTextSubtitle(stream.codec);
    }
    return stream;
}

}  // namespace

// Reads the probe's JSON in one pass: size, syntax, the probe's own error, the format, then the
// streams. Each early return hands back an info without streams, and its error text is set only
// when the probe gave a reason itself.
MediaInfo ParseProbeListing(std::string_view json, std::string_view listed_as) {
    MediaInfo info;
    if (json.size() > kMaxListingBytes) {
        return info;  // cut where the job stopped reading: not whole
    }
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(json.begin(), json.end());
    } catch (const nlohmann::json::exception&) {
        return info;
    }
    if (!root.is_object()) {
        return info;
    }
    if (const nlohmann::json* error = Member(root, "error")) {
        const std::string reason = TextOf(*error, "string");
        // A reason gets the file's name in front when one is given, the name defused as it may
        // hold control characters. Without a reason the error stays empty rather than being a bare
        // name.
        info.error =
            listed_as.empty() || reason.empty() ? reason : DefusedName(listed_as) + ": " + reason;
        return info;
    }
    // Without a format object the streams are not looked at, so such a listing counts as not
    // readable.
    const nlohmann::json* format = Member(root, "format");
    if (!format || !format->is_object()) {
        return info;
    }
    info.format = TextOf(*format, "format_name");
    info.duration = NumberOf(*format, "duration");
    info.start = NumberOf(*format, "start_time");
    if (const nlohmann::json* chapters = Member(root, "chapters");
        chapters && chapters->is_array()) {
        info.chapters = int(chapters->size());
    }
    std::map<int, StreamInfo> streams;
    if (const nlohmann::json* list = Member(root, "streams"); list && list->is_array()) {
        for (const nlohmann::json& object : *list) {
            if (std::optional<StreamInfo> stream = ProbedStream(object)) {
                // Should two entries carry the same index, the later one replaces the earlier.
                streams[stream->index] = std::move(*stream);
            }
        }
    }
    for (auto& [index, stream] : streams) {
        info.streams.push_back(std::move(stream));
    }
    info.readable = !info.streams.empty();
    return info;
}

// Looks for the complete line "Input #N, formats, from 'name':" with the name known beforehand, so
// that a name with quotes, commas or line breaks in it cannot end the header early. The text may
// still be growing: nothing is returned until the line break after the header is there. The format
// in the result is a view into text.
std::optional<HeaderLine> FindInputHeader(std::string_view text, int input,
                                          std::string_view listed_as, std::size_t from,
                                          std::size_t* resume) {
    const std::string key = "Input #" + std::to_string(input) + ", ";
    // The converter's text reaches here defused (ConverterTextDecoder): so does the name in it.
    const std::string tail = ", from '" + DefusedText(listed_as) + "':";
    const auto line_break = [](char c) { return c == '\n' || c == '\r'; };
    // Set before the search, as the place from which a later call on the grown text can go on
    // without reading all of it again. With "abc\nInp" and from at 0, the last break is at 3 and
    // resume becomes 4, the start of the unfinished line.
    if (resume) {
        // A header not in the text yet starts on its last line, or on one not ended yet.
        const std::size_t last = text.find_last_of("\r\n");
        *resume = last == std::string_view::npos || last < from ? from : last + 1;
    }
    for (std::size_t at = text.find(key, from); at != std::string_view::npos;
         at = text.find(key, at + 1)) {
        // The key counts only at the start of a line; elsewhere it is part of a name or a tag.
        if (at > 0 && !line_break(text[at - 1])) {
            continue;
        }
        const std::size_t formats = at + key.size();
        const std::size_t named = text.find(tail, formats);
        // A name that does not follow this key does not follow a later one either, so the search
        // ends here instead of trying the next. A tail that ends the text is treated alike: the
        // character after it decides, and it has not come yet.
        if (named == std::string_view::npos || named + tail.size() >= text.size()) {
            if (resume) {
                *resume = std::min(*resume, at);  // its end is not in the text yet
            }
            return std::nullopt;
        }
        const std::string_view format = text.substr(formats, named - formats);
        const std::size_t end = named + tail.size();
        // A break among the formats means that the name found belongs to another line, and a tail
        // without a break behind it is not the end of a header. Either way the next key is tried.
        if (std::any_of(format.begin(), format.end(), line_break) || end >= text.size() ||
            !line_break(text[end])) {
            continue;
        }
        return HeaderLine{at, end, format};
    }
    return std::nullopt;
}

// Reads the converter's text line by line. in_input says whether the line belongs to the wanted
// input, and current is the stream that the indented lines below it describe. With a name given
// and its header found, reading starts right after that header; otherwise the headers met on the
// way switch in_input on and off.
MediaInfo ParseMediaListing(std::string_view listing, int input, std::string_view listed_as) {
    const std::string number = std::to_string(input);
    const std::string header = "Input #" + number + ", ";
    const std::string stream_prefix = "Stream #" + number + ":";
    const std::string chapter_prefix = "Chapter #" + number + ":";
    listing = listing.substr(0, kMaxListingBytes);
    MediaInfo info;
    std::string last_line;
    bool in_input = false;
    // Named as it was given, the input's own header is the only one its text can hold.
    const std::optional<HeaderLine> named =
        listed_as.empty() ? std::nullopt : FindInputHeader(listing, input, listed_as);
    if (named) {
        in_input = true;
        info.readable = true;
        info.format = std::string(named->format);
        // Everything up to the header is dropped, so nothing printed before it can be taken for a
        // part of this input.
        listing = listing.substr(named->end);
    }
    std::map<int, StreamInfo> streams;  // a later listing of the same stream wins
    // Points into the map above. A std::map does not move its entries when others are added, so
    // the pointer stays good through the loop.
    StreamInfo* current = nullptr;
    for (std::string_view line : Lines(listing)) {
        const std::string_view trimmed = TrimControl(line);
        if (trimmed.empty()) {
            continue;
        }
        // FFmpeg ends with this line when it is run only to list an input. Left out, the line
        // before it, which usually tells what went wrong, can become the error.
        if (trimmed != "At least one output file must be specified") {
            last_line = std::string(trimmed);
        }
        if (named && (line.starts_with("Input #") || line.starts_with("Output #"))) {
            continue;  // written by a name or a tag
        }
        if (line.starts_with(header)) {
            in_input = true;
            info.readable = true;
            // "Input #0, avi, from 'name':": the names end at the last ", from '".
            const std::string_view rest = line.substr(header.size());
            info.format = std::string(rest.substr(0, rest.find(", from '")));
            continue;
        }
        // Another input or an output ends this one's part. Without this, the streams of output 0
        // would replace those of input 0, as both are listed as "Stream #0:".
        if (line.starts_with("Input #") || line.starts_with("Output #")) {
            in_input = false;
            continue;
        }
        if (!in_input) {
            continue;
        }
        // The input's own fields are indented by two spaces; metadata values never start a
        // line there, so a title that reads "Duration: 5:00:00" is not taken for one.
        if (line.starts_with("  Duration: ")) {
            // 12 is the length of "  Duration: ". From "00:01:30.50, start: 0.000000, bitrate: …"
            // the duration is what stands before the first comma, and the start is the number 9
            // characters after the start label begins.
            const std::string_view value = line.substr(12);
            info.duration = ParseTimestamp(value.substr(0, value.find(',')));
            if (const auto at = value.find(", start: "); at != std::string_view::npos) {
                info.start = Number(value.substr(at + 9));
            }
            // A rotation read after this line no longer belongs to the stream before it.
            current = nullptr;
        } else if (trimmed.starts_with(stream_prefix)) {
            if (std::optional<StreamInfo> stream = ReadStream(trimmed, stream_prefix)) {
                // The entry is stored first and current points to the stored one, so a rotation
                // found on a later line reaches the stream that is returned.
                current = &(streams[stream->index] = *stream);
            }
        } else if (trimmed.starts_with(chapter_prefix)) {
            ++info.chapters;
            current = nullptr;
        } else if (current) {
            if (const std::optional<double> rotation = ReadRotation(trimmed)) {
                current->rotation = *rotation;
            }
        }
    }
    for (auto& [index, stream] : streams) {
        info.streams.push_back(std::move(stream));
    }
    // A header without streams is no use to a conversion, so it is turned back into unreadable.
    // The last line that was not empty then serves as the reason.
    if (!info.readable || info.streams.empty()) {
        info.readable = false;
        info.error = last_line;
    }
    return info;
}

const StreamInfo* MediaInfo::Video() const {
    for (const StreamInfo& stream : streams) {
        // Cover art is listed as a video stream too. It is passed over, so a song with a cover has
        // no video here. Of several real ones the lowest index is taken, whatever their default
        // flags; null when there is none.
        if (stream.kind == StreamKind::Video && !stream.attached_picture) {
            return &stream;
        }
    }
    return nullptr;
}

std::vector<const StreamInfo*> MediaInfo::Audio() const {
    std::vector<const StreamInfo*> audio;
    for (const StreamInfo& stream : streams) {
        if (stream.kind == StreamKind::Audio) {
            audio.push_back(&stream);
        }
    }
    return audio;
}

// The first sound stream marked as default, or else the first of all; null when the input has no
// sound. Several marked ones are settled by the lower index.
const StreamInfo* MediaInfo::MainAudio() const {
    const std::vector<const StreamInfo*> audio = Audio();
    for (const StreamInfo* stream : audio) {
        if (stream->is_default) {
            return stream;
        }
    }
    return audio.empty() ? nullptr : audio.front();
}

// Text and picture subtitles alike, in index order; text_subtitle tells them apart.
std::vector<const StreamInfo*> MediaInfo::Subtitles() const {
    std::vector<const StreamInfo*> subtitles;
    for (const StreamInfo& stream : streams) {
        if (stream.kind == StreamKind::Subtitle) {
            subtitles.push_back(&stream);
        }
    }
    return subtitles;
}

}  // namespace job
