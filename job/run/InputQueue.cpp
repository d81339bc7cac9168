/*
 * Holds the outcome of each queued file and an index to the earliest one still waiting, and makes
 * the texts that show the queue's state. Record and CancelRest work at that index, for files that
 * end in turn; RecordAt and CancelFrom reach any waiting file and then move the index past those
 * that have ended. The text functions keep no state and work from what they are passed.
 */
#include "run/InputQueue.h"

#include <algorithm>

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

// Steps on by exactly one without looking at the next file, so it fits a queue whose files end in
// order. Once all have ended, a call does nothing.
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
    // If file 1 of three ends first, current_ stays at 0; when file 0 ends, it moves over both to
    // 2.
    while (current_ < files_.size() && files_[current_].outcome != FileOutcome::Waiting) {
        ++current_;
    }
}

// Going through RecordAt leaves files that already ended as they are, and files before first can
// still be waiting.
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

// The index counts from 0 and is shown from 1. Without a fraction, seconds_left is not shown even
// if given.
std::string QueueProgressText(std::size_t index, std::size_t count, std::optional<double> fraction,
                              std::optional<double> seconds_left) {
    const std::string at = std::to_string(index + 1);
    const std::string of = std::to_string(count);
    if (fraction) {
        return Words::tr("%1 of %2 · %3", {at, of, ProgressText(*fraction, seconds_left)});
    }
    return Words::tr("%1 of %2", {at, of});
}

namespace {

// Gives the untranslated word; QueueSummaryLine translates it. A file still waiting reads the same
// as one given up.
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

}  // namespace

std::string QueueSummaryLine(const std::vector<QueuedFile>& files) {
    std::size_t written = 0;
    std::size_t unnamed = 0;  // not converted, beyond those named
    std::size_t named = 0;
    std::string missed;
    for (const QueuedFile& file : files) {
        if (file.outcome == FileOutcome::Written) {
            ++written;
            continue;
        }
        // With 60 files not converted, the first 50 are named and the other 10 only counted.
        if (named == kNamedInSummary) {
            ++unnamed;
            continue;
        }
        ++named;
        // The file's own reason replaces the general word for its outcome.
        const std::string why =
            file.reason.empty() ? Words::tr(Why(file.outcome)) : Words::Phrase(file.reason);
        const std::string entry = Words::tr("%1 (%2)", {DefusedName(file.input), why});
        missed = missed.empty() ? entry : Words::tr("%1, %2", {missed, entry});
    }
    if (unnamed > 0) {
        missed = Words::tr("%1 and %n more", nullptr, int(unnamed), {missed});
    }
    const std::string count = std::to_string(files.size());
    // Nothing missed means every file was written, or that the list was empty, which gives 0 of 0.
    if (missed.empty()) {
        return Words::tr("%n of %1 files converted.", nullptr, int(written), {count});
    }
    return Words::tr("%n of %1 files converted; not converted: %2.", nullptr, int(written),
                     {count, missed});
}

}  // namespace job
