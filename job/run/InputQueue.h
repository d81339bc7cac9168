#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// Several inputs converted one after another. The queue holds each file's outcome; the texts
// it makes are the window's header line for each file, the bar's text and the closing line.
namespace job {

enum class FileOutcome { Waiting, Written, NoOutput, Failed, Stopped, Refused, NotStarted };

struct QueuedFile {
    std::string input;
    FileOutcome outcome = FileOutcome::Waiting;
    std::string reason;  // why it was refused or failed, when known
};

class InputQueue {
  public:
    InputQueue() = default;
    explicit InputQueue(const std::vector<std::string>& inputs);

    std::size_t Size() const { return files_.size(); }
    bool Empty() const { return files_.empty(); }
    const std::vector<QueuedFile>& Files() const { return files_; }

    // The file whose turn it is: the first still waiting; nothing once every file has one.
    // Files get their outcomes in order, so this costs nothing however long the queue.
    std::optional<std::size_t> Current() const;
    // Ends the current file's turn.
    void Record(FileOutcome outcome, std::string reason = {});
    // Every file still waiting is given up (after Stop).
    void CancelRest();

    // For a queue whose files run at the same time: the outcome of any file still waiting,
    // and every file from first on given up. Current stays the earliest file without one.
    void RecordAt(std::size_t index, FileOutcome outcome, std::string reason = {});
    void CancelFrom(std::size_t first);

    std::size_t Count(FileOutcome outcome) const;

  private:
    std::vector<QueuedFile> files_;
    std::size_t current_ = 0;  // every file before it has its outcome
};

// "[2 of 5] C:\in\b.avi": the line above a file's messages in the log.
std::string QueueHeaderLine(std::size_t index, std::size_t count, const std::string& input);

// "2 of 5 · 42% · 3:10 left", the whole queue's share and time left; "2 of 5" before either
// is known.
std::string QueueProgressText(std::size_t index, std::size_t count, std::optional<double> fraction,
                              std::optional<double> seconds_left);

// The closing line: "3 of 5 files converted." and then the files that were not, each with why:
// "; not converted: C:\in\b.avi (failed), C:\in\c.avi (not started)."; a file whose reason
// is known is given it instead: "C:\in\b.avi (the disk is full)".
// Beyond kNamedInSummary such files the rest are counted: "…, C:\in\z.avi (refused) and 9950
// more.", so that a large folder's summary stays a line a person reads.
inline constexpr std::size_t kNamedInSummary = 50;
std::string QueueSummaryLine(const std::vector<QueuedFile>& files);

}  // namespace job
