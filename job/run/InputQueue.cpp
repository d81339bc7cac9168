#include "run/InputQueue.h"

#include <algorithm>
#include <cctype>

#include "base/LogText.h"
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

void InputQueue::RecordAt(std::size_t index, FileOutcome outcome, std::string reason) {
    if (index >= files_.size() || files_[index].outcome != FileOutcome::Waiting) {
        return;
    }
    files_[index].reason = std::move(reason);
    files_[index].outcome = outcome;
    while (current_ < files_.size() && files_[current_].outcome != FileOutcome::Waiting) {
        ++current_;
    }
}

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
    std::string line = "[";
    line += std::to_string(index + 1);
    line += " of ";
    line += std::to_string(count);
    line += "] ";
    line += DefusedName(input);
    return line;
}

std::string QueueProgressText(std::size_t index, std::size_t count, std::optional<double> fraction,
                              std::optional<double> seconds_left) {
    std::string text = std::to_string(index + 1) + " of " + std::to_string(count);
    if (fraction) {
        text += " \xC2\xB7 " + ProgressText(*fraction, seconds_left);
    }
    return text;
}

namespace {

const char* Why(FileOutcome outcome) {
    switch (outcome) {
        case FileOutcome::NoOutput:
            return "no output";
        case FileOutcome::Failed:
            return "failed";
        case FileOutcome::Stopped:
            return "stopped";
        case FileOutcome::Refused:
            return "refused";
        case FileOutcome::NotStarted:
        case FileOutcome::Waiting:
            return "not started";
        case FileOutcome::Written:
            break;
    }
    return "";
}

// A sentence as a phrase inside the summary: "The input has no sound." becomes "the input has
// no sound".
std::string Phrase(std::string text) {
    while (!text.empty() && text.back() == '.') {
        text.pop_back();
    }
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
        missed += (missed.empty() ? "; not converted: " : ", ") + DefusedName(file.input) + " (" +
                  (file.reason.empty() ? std::string(Why(file.outcome)) : Phrase(file.reason)) +
                  ")";
    }
    return std::to_string(written) + " of " + std::to_string(files.size()) + " files converted" +
           missed + ".";
}

}  // namespace job
