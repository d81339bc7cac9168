/*
 * Turns the end of a converter's output into one short phrase. The text is cut into lines, those
 * that only tell progress or the failure itself are dropped, and the rest are looked up in a table
 * of known messages, from the last line back. The first hit gives its translated words; without
 * one, the last line kept can stand as the reason. The out-of-room test searches the whole text by
 * itself and does not use the table.
 */
#include "media/FailureReason.h"

#include <vector>

#include "base/LogText.h"
#include "base/Words.h"

namespace job {

namespace {

// Lines that say how far it got, or that it failed, rather than why.
bool SaysNothingOfWhy(std::string_view line) {
    // Each prefix counts only at the start of the line, so an error that mentions "size=" further
    // in is kept.
    return line.empty() || line.starts_with("frame=") || line.starts_with("size=") ||
           line.starts_with("video:") || line.starts_with("Conversion failed") ||
           line.starts_with("Press [q]") || line.starts_with("Last message repeated") ||
           line.starts_with("Exiting normally") || line.starts_with("[q] command received");
}

struct Cause {
    std::string_view text;  // found anywhere in the line
    const char* words;      // in English, translated where the reason is made
};

// The order matters only within one line: a line that holds two of these texts gets the words of
// the upper row. The search is case-sensitive.
constexpr Cause kCauses[] = {
    {"No space left on device", Words::Later("the disk is full")},
    {"Disk quota exceeded", Words::Later("the disk is full")},
    {"File too large", Words::Later("the output is larger than the disk takes")},
    {"Permission denied", Words::Later("no permission to read the input or write the output")},
    {"Read-only file system", Words::Later("the output folder is read-only")},
    {"Invalid data found when processing input",
     Words::Later("the input is damaged or not a video")},
    {"moov atom not found", Words::Later("the input is damaged or not a video")},
    {"Invalid argument", Words::Later("the converter refused the options for this input")},
    {"not divisible by", Words::Later("the encoder refused the picture size")},
    {"Invalid frame dimensions", Words::Later("the encoder refused the picture size")},
    {"is not valid for the", Words::Later("the encoder refused the picture size")},
    {"picture size", Words::Later("the encoder refused the picture size")},
    {"VBV buffer too small", Words::Later("the encoder refused the rate")},
    {"timebase", Words::Later("the encoder refused the frame rate")},
    {"Frame rate", Words::Later("the encoder refused the frame rate")},
    {"too many channels", Words::Later("the encoder refused the sound's channels")},
    {"sample rate", Words::Later("the encoder refused the sound's sample rate")},
    {"does not contain any stream", Words::Later("the input has nothing this kind can hold")},
    {"Could not find tag for codec", Words::Later("the kind cannot hold what the input holds")},
};

}  // namespace

bool SaysOutOfRoom(std::string_view tail) {
    return tail.find("No space left on device") != std::string_view::npos ||
           tail.find("Disk quota exceeded") != std::string_view::npos;
}

std::string FailureReason(std::string_view tail, bool or_last_line) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < tail.size()) {
        // A progress line ends in a carriage return alone, so either character ends a line. "\r\n"
        // leaves an empty line between the two, which the filter drops.
        std::size_t end = tail.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            end = tail.size();
        }
        const std::string_view line = TrimControl(tail.substr(start, end - start));
        if (!SaysNothingOfWhy(line)) {
            lines.push_back(line);
        }
        start = end + 1;
    }
    // The cause is usually said before the lines that report its effects ("Error initializing
    // output stream", "Conversion failed!"), so every line is asked, the last first.
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        // The lines are the outer loop, so a later line with a lower row wins over an earlier line
        // with an upper one.
        for (const Cause& cause : kCauses) {
            if (line->find(cause.text) != std::string_view::npos) {
                return Words::tr(cause.words);
            }
        }
    }
    // A known cause has already been returned above, even when or_last_line is false; only the raw
    // line is held back by it.
    if (lines.empty() || !or_last_line) {
        return {};
    }
    constexpr std::size_t kLongest = 200;
    std::string last(lines.back().substr(0, kLongest));
    // Done after the cut to 200, so the phrase does not end in a stop or colon either way. A line
    // of nothing else gives an empty reason.
    while (!last.empty() && (last.back() == '.' || last.back() == ':')) {
        last.pop_back();
    }
    return last;
}

}  // namespace job
