/*
 * Keeps the log in a settled and an active part so that each change works on the active text
 * alone. Clean and AddLine note the settled size, rewrite the active part and let Settle move
 * finished lines over. The Change they return starts at the first line that was not settled before
 * the call.
 */
#include "IncrementalLog.h"

#include "LogCleanup.h"
#include "LogText.h"

namespace job {

IncrementalLog::IncrementalLog(std::string credit_line) : credit_line_(std::move(credit_line)) {}

IncrementalLog::Change IncrementalLog::Clean(std::string_view piece) {
    const std::size_t lines_before = settled_lines_;
    const std::size_t bytes_before = settled_.size();
    active_ = CleanLog(active_, piece, credit_line_);
    return Settle(lines_before, bytes_before);
}

IncrementalLog::Change IncrementalLog::AddLine(std::string_view line) {
    const std::size_t lines_before = settled_lines_;
    const std::size_t bytes_before = settled_.size();
    active_ = AddLogLine(active_, line);
    return Settle(lines_before, bytes_before);
}

void IncrementalLog::Clear() {
    settled_.clear();
    settled_lines_ = 0;
    active_.clear();
}

// A line is settled when TidyLine leaves it unchanged; the test runs on a copy, as TidyLine edits
// in place.
bool IncrementalLog::IsSettledLine(std::string_view line) const {
    if (line.empty()) {
        return false;
    }
    std::string tidied(line);
    TidyLine(tidied, credit_line_);
    return tidied == line;
}

// Moves the first active line into the settled lines while both it and the line after it are
// settled and complete, so that the active part always starts with a settled line.
IncrementalLog::Change IncrementalLog::Settle(std::size_t lines_before, std::size_t bytes_before) {
    std::size_t first = 0;
    std::size_t moved = 0;
    // With "a", "b" and an unfinished "c" active, "a" moves because "b" is complete and settled
    // too; "b" then stays, because "c" has no break yet.
    for (;;) {
        const std::size_t first_end = active_.find(kBreak, first);
        if (first_end == std::string::npos ||
            !IsSettledLine(std::string_view(active_).substr(first, first_end - first))) {
            break;
        }
        const std::size_t next = first_end + kBreak.size();
        const std::size_t next_end = active_.find(kBreak, next);
        if (next_end == std::string::npos ||
            !IsSettledLine(std::string_view(active_).substr(next, next_end - next))) {
            break;
        }
        first = next;
        ++moved;
    }
    settled_.append(active_, 0, first);
    active_.erase(0, first);
    settled_lines_ += moved;
    // Settled text only grows here, so the part past bytes_before is what this call moved.
    return {lines_before, settled_.substr(bytes_before) + active_};
}

}  // namespace job
