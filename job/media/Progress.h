#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

// How far a conversion has got, read from the converter's own messages as they arrive: the
// input's length from "Duration: HH:MM:SS.xx" and the position from "time=HH:MM:SS.xx" on the
// progress lines. Nothing else on those lines is read, since their other fields and units
// differ between FFmpeg versions.
namespace job {

// Seconds in "HH:MM:SS.xx" (any number of hour digits); nothing for "N/A" and the like.
std::optional<double> ParseTimestamp(std::string_view text);

class ProgressParser {
  public:
    // Takes the next text read from the converter; a line cut between two reads is kept
    // until it is complete.
    void Feed(std::string_view text);

    // The input's length as its listing gave it: the converter's own "Duration:" texts are
    // then not read, since a title tag or a file name may hold one.
    void SetDuration(std::optional<double> seconds) {
        duration_ = seconds;
        duration_seen_ = true;
    }

    std::optional<double> Duration() const { return duration_; }
    std::optional<double> Position() const { return position_; }

    // Between 0 and 1 when both the length and a position are known.
    std::optional<double> Fraction() const;

    // Longer lines are neither kept nor read: the messages read here are far shorter.
    static constexpr std::size_t kMaxLineLength = 4096;

  private:
    void ReadLine(std::string_view line);

    std::string partial_;
    bool discarding_ = false;  // the rest of a line too long to keep
    bool duration_seen_ = false;
    std::optional<double> duration_;
    std::optional<double> position_;
};

// The longest time left that is shown: 100 hours.
inline constexpr double kMaxTimeLeft = 100 * 3600;

// The time left, from the time spent so far and the fraction done; nothing before any part
// is done, and nothing when it would exceed kMaxTimeLeft.
std::optional<double> TimeLeft(double elapsed_seconds, double fraction);

// "1:05" or "1:02:05", to the nearest second.
std::string ClockText(double seconds);

// "42%", with " · 1:05 left" (or " · 1:02:05 left") when the time left is known.
std::string ProgressText(double fraction, std::optional<double> seconds_left);

// "1.2 GB", "350 MB": a size in the units a person reads (1 GB = 1000 MB), with one decimal
// below ten.
std::string SizeText(double bytes);

// "Expected size when done: about 1.2 GB (an estimate)".
std::string ExpectedSizeText(double bytes);

// How long a job or queue has been converting, its pauses left out: the time left is reckoned
// from this, so that it is frozen during a pause and a pause does not slow the rate after it.
class RunningTime {
  public:
    using Clock = std::chrono::steady_clock;

    void Start(Clock::time_point now);
    void Pause(Clock::time_point now);
    void Resume(Clock::time_point now);
    double Seconds(Clock::time_point now) const;

  private:
    Clock::time_point start_{};
    std::optional<Clock::time_point> paused_at_;
    Clock::duration paused_{};
};

}  // namespace job
