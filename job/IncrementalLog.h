#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "Settings.h"

// The log model the window keeps, with the same results as CleanLog on the whole text but a
// cost that does not grow with the log. The text is split in two:
//   - the settled lines: complete, non-empty lines that no later tick can change (trimmed,
//     not a suppressed line, free of the "Overwrite" prompt), each ended by its CR LF;
//   - the active part: the first line after them, which is settled too and serves as the
//     context the cleanup needs, and everything after it that may still change (lines that
//     a later tick trims, empties or thins, and the last line, which the next piece may
//     continue).
// Cleaning the active part alone gives the same text as cleaning the whole log: the settled
// lines are fixed points of the per-line steps, the first line is not empty, and a double
// break can neither lie among them nor cross into the active part.
namespace job {

class IncrementalLog {
  public:
    explicit IncrementalLog(std::string credit_line = std::string(kBuildCreditLine));

    // What a change left: the log's text from line first_line on (the lines before it are
    // as they were).
    struct Change {
        std::size_t first_line = 0;
        std::string text;
    };

    Change Clean(std::string_view piece);
    Change AddLine(std::string_view line);
    void Clear();

    std::string Text() const { return settled_ + active_; }
    std::size_t SettledLines() const { return settled_lines_; }
    std::size_t ActiveSize() const { return active_.size(); }

  private:
    Change Settle(std::size_t lines_before, std::size_t bytes_before);
    bool IsSettledLine(std::string_view line) const;

    std::string credit_line_;
    std::string settled_;
    std::size_t settled_lines_ = 0;
    std::string active_;
};

}  // namespace job
