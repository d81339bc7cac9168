#include "media/Progress.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/Words.h"

namespace job {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads the digits at the start of text; false when there are none.
bool TakeNumber(std::string_view& text, double& value, bool fraction = false) {
    std::size_t length = 0;
    double number = 0;
    double scale = 0.1;
    while (length < text.size() && IsDigit(text[length])) {
        const int digit = text[length] - '0';
        if (fraction) {
            number += digit * scale;
            scale /= 10;
        } else {
            number = number * 10 + digit;
        }
        ++length;
    }
    text.remove_prefix(length);
    value = number;
    return length > 0;
}

bool TakeChar(std::string_view& text, char c) {
    if (text.empty() || text.front() != c) {
        return false;
    }
    text.remove_prefix(1);
    return true;
}

}  // namespace

std::optional<double> ParseTimestamp(std::string_view text) {
    double hours = 0, minutes = 0, seconds = 0, fraction = 0;
    if (!TakeNumber(text, hours) || !TakeChar(text, ':') || !TakeNumber(text, minutes) ||
        !TakeChar(text, ':') || !TakeNumber(text, seconds)) {
        return std::nullopt;
    }
    if (TakeChar(text, '.') && !TakeNumber(text, fraction, true)) {
        return std::nullopt;
    }
    // FFmpeg's times are microseconds in 64 bits: no more hours than those hold, and minutes
    // and seconds below 60. Anything else is no time of FFmpeg's.
    constexpr double kMaxHours = 2562047;
    if (minutes >= 60 || seconds >= 60 || hours > kMaxHours) {
        return std::nullopt;
    }
    return hours * 3600 + minutes * 60 + seconds + fraction;
}

void ProgressParser::Feed(std::string_view text) {
    // Only the new text is searched for line ends, so a long line costs in proportion to it.
    std::size_t from = 0;
    for (auto end = text.find_first_of("\r\n"); end != std::string_view::npos;
         end = text.find_first_of("\r\n", from)) {
        const std::string_view rest = text.substr(from, end - from);
        if (discarding_) {
            discarding_ = false;
        } else if (partial_.empty()) {
            ReadLine(rest);
        } else {
            partial_.append(rest);
            ReadLine(partial_);
            partial_.clear();
        }
        from = end + 1;
    }
    if (discarding_) {
        return;
    }
    // The lines read here are short; a longer one is none of them and is not kept.
    const std::string_view rest = text.substr(from);
    if (partial_.size() + rest.size() > kMaxLineLength) {
        partial_.clear();
        discarding_ = true;
    } else {
        partial_.append(rest);
    }
}

void ProgressParser::ReadLine(std::string_view line) {
    static constexpr std::string_view kDuration = "Duration: ";
    static constexpr std::string_view kTime = "time=";
    // The first input's length is the job's; later "Duration:" lines belong to other streams.
    if (const auto at = line.find(kDuration); at != std::string_view::npos && !duration_seen_) {
        duration_seen_ = true;
        duration_ = ParseTimestamp(line.substr(at + kDuration.size()));
        if (duration_ && *duration_ <= 0) {
            duration_.reset();
        }
    }
    if (const auto at = line.find(kTime); at != std::string_view::npos) {
        if (const auto position = ParseTimestamp(line.substr(at + kTime.size()))) {
            position_ = position;
        }
    }
}

std::optional<double> ProgressParser::Fraction() const {
    if (!duration_ || !position_) {
        return std::nullopt;
    }
    const double fraction = *position_ / *duration_;
    return std::isfinite(fraction) ? std::optional<double>(std::clamp(fraction, 0.0, 1.0))
                                   : std::nullopt;
}

std::optional<double> TimeLeft(double elapsed_seconds, double fraction) {
    if (!(fraction > 0) || !std::isfinite(elapsed_seconds)) {
        return std::nullopt;
    }
    const double left = std::max(0.0, elapsed_seconds * (1 - fraction) / fraction);
    // An estimate beyond this says nothing a user could act on (and may come from an absurd
    // length in the input).
    if (!std::isfinite(left) || left > kMaxTimeLeft) {
        return std::nullopt;
    }
    return left;
}

std::string ClockText(double seconds) {
    // Whatever a caller computed, the text stays a time: no overflow into negative numbers.
    constexpr double kLongest = 1e13;
    const long long total =
        std::llround(std::isfinite(seconds) ? std::clamp(seconds, 0.0, kLongest) : 0.0);
    char text[32];
    if (total >= 3600) {
        std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", total / 3600, total / 60 % 60,
                      total % 60);
    } else {
        std::snprintf(text, sizeof text, "%lld:%02lld", total / 60, total % 60);
    }
    return text;
}

std::string ProgressText(double fraction, std::optional<double> seconds_left) {
    const std::string percent = std::to_string(int(std::floor(fraction * 100)));
    if (seconds_left) {
        return Words::tr("%1% · %2 left", {percent, ClockText(*seconds_left)});
    }
    return Words::tr("%1%", {percent});
}

void RunningTime::Start(Clock::time_point now) {
    start_ = now;
    paused_at_.reset();
    paused_ = {};
}

void RunningTime::Pause(Clock::time_point now) {
    if (!paused_at_) {
        paused_at_ = now;
    }
}

void RunningTime::Resume(Clock::time_point now) {
    if (paused_at_) {
        paused_ += now - *paused_at_;
        paused_at_.reset();
    }
}

double RunningTime::Seconds(Clock::time_point now) const {
    const Clock::time_point until = paused_at_ ? *paused_at_ : now;
    return std::chrono::duration<double>(until - start_ - paused_).count();
}

std::string SizeText(double bytes) {
    const double value = std::isfinite(bytes) ? std::max(bytes, 0.0) : 0.0;
    const auto number = [](double amount) {
        char text[32];
        std::snprintf(text, sizeof text, amount < 9.95 ? "%.1f" : "%.0f", amount);
        return std::string(text);
    };
    if (value >= 1e12) {
        return Words::tr("%1 TB", {number(value / 1e12)});
    }
    if (value >= 1e9) {
        return Words::tr("%1 GB", {number(value / 1e9)});
    }
    if (value >= 1e6) {
        return Words::tr("%1 MB", {number(value / 1e6)});
    }
    return Words::tr("%1 KB", {number(std::max(value / 1e3, 0.1))});
}

std::string ExpectedSizeText(double bytes) {
    return Words::tr("Expected size when done: about %1 (an estimate)", {SizeText(bytes)});
}

}  // namespace job
