#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "base/Direction.h"

// The output kinds, a row each (Kinds.cpp): what the window calls a kind, what its output's
// name ends in, how FFmpeg writes it and the rule it is converted by. Everything that differs
// between kinds is asked of the row, so that a kind is added in one place.
namespace job {

// In the order of the window's format group, whose button ids they are; Video to Xvid's last.
enum class OutputKind {
    Avi,
    Mov,
    Rm,
    Mp4,
    Mp3,
    Wma,
    Ipod,
    Ogg,
    Wav,
    ThreeGp,
    Mkv,
    Psp,
    Wmv,
    Iphone,
    Xvid
};

inline constexpr std::size_t kKindCount = std::size_t(OutputKind::Xvid) + 1;
inline constexpr std::size_t kWindowKinds = kKindCount - 1;  // the format group's

// A few values held in the row itself, so that the whole table is one constant.
template <class T, std::size_t Capacity>
class ShortList {
  public:
    constexpr ShortList() = default;
    // More items than it holds do not compile where the table is a constant.
    constexpr ShortList(std::initializer_list<T> items) {
        for (const T& item : items) {
            items_.at(size_++) = item;
        }
    }
    constexpr const T* begin() const { return items_.data(); }
    constexpr const T* end() const { return items_.data() + size_; }
    constexpr std::size_t size() const { return size_; }
    constexpr bool empty() const { return size_ == 0; }
    constexpr const T& back() const { return items_[size_ - 1]; }

  private:
    std::array<T, Capacity> items_{};
    std::size_t size_ = 0;
};

using KindOptionList = ShortList<std::string_view, 16>;

enum class Subtitles { None, Matroska, TimedText };

// What a kind's encoders, container and players take; ConversionRules.cpp applies it to what
// the input holds.
struct KindRule {
    KindOptionList codec{};  // the encoders and their quality, profile and muxer
    int max_width = 0;       // 0: no bound
    int max_height = 0;
    int multiple = 2;             // 4:2:0 needs even sides; RealVideo 1.0 multiples of 16
    bool square_pixels = false;   // the kind's players ignore a stored sample aspect
    bool constant_rate = false;   // MPEG-4 Part 2, MS-MPEG4, H.263, RealVideo
    bool whole_rate = false;      // the container keeps whole frames a second only
    double max_rate = 0;          // frames per second; 0: no bound
    bool rate_control = false;    // a rate and a buffer that bound every frame (RealVideo)
    bool pad_cif = false;         // 3GP: the picture inside CIF
    bool needs_video = false;     // refused without a video stream
    bool needs_audio = false;     // given a silent track without a sound stream
    bool all_audio = false;       // every track kept: the container and its players take them
    int max_channels = 2;         // 0: as the input has them
    int max_sample_rate = 48000;  // 0: as the input has it
    // What the sound encoder takes.
    ShortList<int, 9> sample_rates{8000, 11025, 12000, 16000, 22050, 24000, 32000, 44100, 48000};
    Subtitles subtitles = Subtitles::None;
    bool matroska_times = false;  // times in milliseconds, moved by the sound's encoder
    // A hole in a steady input (a frame not coded) is filled with the frame before: the RM
    // muxer times frames by their count, and FFmpeg's Ogg demuxer puts the frame after a hole
    // where the hole began. Elsewhere a hole stays one and each frame keeps its time.
    bool fills_holes = false;
    // The muxer's options where the output holds a picture, after the codec options; the join
    // of parts writes the same muxer and is given them too.
    KindOptionList picture_muxer{};
};

struct KindRow {
    OutputKind kind;
    std::string_view name;    // as the window shows it
    std::string_view suffix;  // what the output's name ends in
    // The muxer FFmpeg itself picks for that suffix, named where the output has no name.
    std::string_view muxer;
    bool sound_only = false;  // the output drops the input's video
    bool h264 = false;        // x264 keeps several cores busy by itself (QueueWidth)
    // The encoder keeps about one or two cores busy at any thread count (measured on a 720p
    // clip: MPEG-4, Xvid, Theora, H.263 and MS-MPEG-4), so that a long file converts faster in
    // parts at once (PartsPlan). H.264 already spreads over every core: parts make it slower.
    bool parts_gain = false;
    bool join_converts_sound = false;  // the parts' join converts the sound, from the input
    KindRule rule{};
    // The options when nothing is known of the input (MakeConverterCommand by direction), after
    // the sound-only kinds' "-vn"; none: the rule's codec options.
    std::optional<KindOptionList> fixed_options{};
};

// Every kind's row, in the order of the enum.
extern const std::array<KindRow, kKindCount> kKinds;

const KindRow& RowOf(OutputKind kind);

// The kind the window's controls choose: Xvid for Video to Xvid, else the format group's
// checked button; none when no button is checked.
std::optional<OutputKind> ChosenKind(Direction direction, int format_index);

// The format group's kind whose suffix the output path ends in, the longest such suffix first
// (the device kinds' end in ".mp4" too); none for a suffix of no kind.
const KindRow* RowOfOutput(std::string_view output);

// The kind an output path names (its suffix; MP4 for none of ours), or Xvid for Video to Xvid.
OutputKind KindOfOutput(std::string_view output, Direction direction);

// The format group's names and suffixes, in its order.
extern const std::array<std::string_view, kWindowKinds> kFormatNames;
extern const std::array<std::string_view, kWindowKinds> kOutputSuffixes;

}  // namespace job
