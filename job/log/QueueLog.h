#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <vector>

// The log of a queue whose files are converted at the same time, written so that it reads as
// if they had run one after another: each file's messages are a section of their own, in the
// order they were made; the earliest file not yet finished goes to the log as its messages
// come, and the later files' are kept until their turn. What is kept is bounded per file, as
// the log is: past the bound the oldest converter text goes, and the section says how much.
namespace job {

class QueueLog {
  public:
    struct Entry {
        bool own_line = false;  // a line of the program's own; else converter text to clean
        std::string text;
    };
    using Sink = std::function<void(const Entry&)>;

    QueueLog() = default;
    QueueLog(std::size_t files, Sink sink, std::size_t kept_per_file = kKeptPerFile);

    void Add(std::size_t file, Entry entry);
    // The file's section is complete; the sections after it that are waiting follow it.
    void Finish(std::size_t file);

    // The file whose messages go to the log as they come.
    std::size_t Live() const { return live_; }

    static constexpr std::size_t kKeptPerFile = 16 * 1024 * 1024;

  private:
    struct Section {
        std::deque<Entry> kept;
        std::size_t bytes = 0;
        std::size_t dropped = 0;  // converter text left out, in bytes
        bool finished = false;
    };
    void Replay(Section& section);

    std::vector<Section> sections_;
    Sink sink_;
    std::size_t kept_per_file_ = kKeptPerFile;
    std::size_t live_ = 0;
};

}  // namespace job
