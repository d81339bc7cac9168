/*
 * Keeps an outcome for each input of a queue and words its progress and result. current_ only
 * moves forward, past files that have their outcome, and equals the number of files once none is
 * left. Record and CancelRest work at that index, for files run in turn; RecordAt and CancelFrom
 * are given one, for files that run side by side. The text functions keep no state and work from
 * what they are passed.
 */
#include "run/InputQueue.h"

#include <algorithm>
#include <cctype>

#include "base/LogText.h"
#include "base/Words.h"
#include "media/Progress.h"

namespace job {

InputQueue::InputQueue(const std::vector<std::string>& inputs) {
    for (const std::string& input : inputs) {
        files_.push_back({input, FileOutcome::Waiting, {}});
    }
}

std::optional<std::size_t> InputQueue::Current() const {
    if (current_ >= files_.size()) {
        return std::nullopt;
    }
    return current_;
}

// The reason is stored before the index moves on, as both belong to the same file. With no file
// left, the call does nothing.
void InputQueue::Record(FileOutcome outcome, std::string reason) {
    if (current_ < files_.size()) {
        files_[current_].reason = std::move(reason);
        files_[current_++].outcome = outcome;
    }
}

void InputQueue::CancelRest() {
    for (; current_ < files_.size(); ++current_) {
        files_[current_].outcome = FileOutcome::NotStarted;
    }
}

// The first outcome stands: a second one for the same file, or an index past the end, is ignored.
void InputQueue::RecordAt(std::size_t index, FileOutcome outcome, std::string reason) {
    if (index >= files_.size() || files_[index].outcome != FileOutcome::Waiting) {
        return;
    }
    files_[index].reason = std::move(reason);
    files_[index].outcome = outcome;
    // Files may end out of order, so those already done are skipped: if file 1 ends before file 0,
    // current_ stays at 0, and once file 0 ends it goes straight to 2.
    while (current_ < files_.size() && files_[current_].outcome != FileOutcome::Waiting) {
        ++current_;
    }
}

// Goes through RecordAt, so files from first on that have already ended keep their outcome. Files
// before first may still be waiting, and current_ then stays at the earliest of them.
void InputQueue::CancelFrom(std::size_t first) {
    for (std::size_t i = first; i < files_.size(); ++i) {
        RecordAt(i, FileOutcome::NotStarted);
    }
}

std::size_t InputQueue::Count(FileOutcome outcome) const {
    return std::size_t(
        std::count_if(files_.begin(), files_.end(),
                      [outcome](const QueuedFile& file) { return file.outcome == outcome; }));
}

std::string QueueHeaderLine(std::size_t index, std::size_t count, const std::string& input) {
    return Words::tr("[%1 of %2] %3",
                     {std::to_string(index + 1), std::to_string(count), DefusedName(input)});
}

std::string QueueProgressText(std::size_t index, std::size_t count, std::optional<double> fraction,
                              std::optional<double> seconds_left) {
    const std::string at = std::to_string(index + 1);
    const std::string of = std::to_string(count);
    // Without a fraction the time left is dropped too, even when it is given.
    if (fraction) {
        return Words::tr("%1 of %2 · %3", {at, of, ProgressText(*fraction, seconds_left)});
    }
    return Words::tr("%1 of %2", {at, of});
}

namespace {

// Gives the word untranslated; QueueSummaryLine puts it through Words::tr. Written has none, as
// the summary skips such files first.
const char* Why(FileOutcome outcome) {
    switch (outcome) {
        case FileOutcome::NoOutput:
            return Words::Later("no output");
        case FileOutcome::Failed:
            return Words::Later("failed");
        case FileOutcome::Stopped:
            return Words::Later("stopped");
        case FileOutcome::Refused:
            return Words::Later("refused");
        case FileOutcome::NotStarted:
        case FileOutcome::Waiting:
            return Words::Later("not started");
        case FileOutcome::Written:
            break;
    }
    return "";
}

// A sentence as a phrase inside the summary: "The input has no sound." becomes "the input has
// no sound". The full stop may be a Chinese or Japanese one.
std::string Phrase(std::string text) {
    constexpr std::string_view kWideStop = "\xE3\x80\x82";
    while (!text.empty() && (text.back() == '.' || text.ends_with(kWideStop))) {
        // The wide stop is several bytes long and has to go whole, or part of a character would be
        // left. Repeated stops go too: "Wait..." becomes "Wait".
        text.resize(text.back() == '.' ? text.size() - 1 : text.size() - kWideStop.size());
    }
    // Two capitals at the start suggest an abbreviation, which keeps its case: "The disk" becomes
    // "the disk", but "AVI file" stays.
    if (text.size() > 1 && std::isupper(static_cast<unsigned char>(text[0])) &&
        !std::isupper(static_cast<unsigned char>(text[1]))) {
        text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    }
    return text;
}

}  // namespace

std::string QueueSummaryLine(const std::vector<QueuedFile>& files) {
    std::size_t written = 0;
    std::string missed;
    for (const QueuedFile& file : files) {
        if (file.outcome == FileOutcome::Written) {
            ++written;
            continue;
        }
        const std::string why =
            file.reason.empty() ? Words::tr(Why(file.outcome)) : Phrase(file.reason);
        const std::string entry = Words::tr("%1 (%2)", {DefusedName(file.input), why});
        // The list so far is wrapped again for each further file: for a third one, %1 is "a
        // (failed), b (stopped)" and %2 the new entry, so the separator can be translated as well.
        missed = missed.empty() ? entry : Words::tr("%1, %2", {missed, entry});
    }
    const std::string converted = std::to_string(written);
    const std::string count = std::to_string(files.size());
    if (missed.empty()) {
        return Words::tr("%1 of %2 files converted.", {converted, count});
    }
    return Words::tr("%1 of %2 files converted; not converted: %3.", {converted, count, missed});
}

}  // namespace job
