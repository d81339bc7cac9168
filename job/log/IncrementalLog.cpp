#include "log/IncrementalLog.h"

#include <algorithm>
#include <utility>

#include "base/LogText.h"
#include "log/LogCleanup.h"
#include "process/ConverterContract.h"

namespace job {

namespace {

// Stands for the settled text when the active part is cleaned; any settled line would do.
constexpr std::string_view kStandIn = ".";

// An unfinished line this long is split, and this much of it stays active. The active tail is
// far longer than any text the per-line steps look at across the split (the "Overwrite"
// prompt, the suppressed lines), so they see the same there as on the whole line.
constexpr std::size_t kSplitAt = 16 * 1024;
constexpr std::size_t kOpenTail = 256;

bool IsBlank(char c) {
    return static_cast<unsigned char>(c) <= 32;
}

// A byte that starts a character and is not blank: where a split may fall.
bool StartsVisibleCharacter(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte > 32 && (byte < 0x80 || byte >= 0xC0);
}

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

IncrementalLog::IncrementalLog(std::string credit_line, LogLimits limits)
    : credit_line_(std::move(credit_line)), limits_(limits) {}

IncrementalLog::Change IncrementalLog::Clean(std::string_view piece) {
    Change change;
    if (skipping_) {
        const std::size_t end = piece.find_first_of("\r\n");
        if (end == std::string_view::npos) {
            change.active = active_;
            return change;
        }
        std::size_t skip = end + 1;
        if (piece[end] == '\r' && skip < piece.size() && piece[skip] == '\n') {
            ++skip;
        }
        piece.remove_prefix(skip);
        skipping_ = false;
    }
    CleanActive(piece);
    Settle(change);
    return change;
}

IncrementalLog::Change IncrementalLog::AddLine(std::string_view line) {
    Change change;
    active_ = AddLogLine(active_, line);
    Settle(change);
    return change;
}

void IncrementalLog::Clear() {
    *this = IncrementalLog(std::move(credit_line_), limits_);
}

void IncrementalLog::CleanActive(std::string_view piece) {
    if (open_head_ > 0 || (notice_.empty() && settled_.empty())) {
        // Either the active part starts the log, or it continues the open head, whose line's
        // steps its tail decides alone.
        active_ = CleanLog(active_, piece, credit_line_);
        return;
    }
    std::string log;
    log.reserve(kStandIn.size() + kBreak.size() + active_.size());
    log.append(kStandIn).append(kBreak).append(active_);
    active_ = CleanLog(log, piece, credit_line_);
    active_.erase(0, kStandIn.size() + kBreak.size());
}

bool IncrementalLog::IsSettledLine(std::string_view line) const {
    if (line.empty()) {
        return false;
    }
    std::string tidied(line);
    TidyLine(tidied, credit_line_);
    return tidied == line;
}

std::size_t IncrementalLog::ActiveLines() const {
    std::size_t lines = 0;
    std::size_t from = 0;
    for (auto at = active_.find(kBreak); at != std::string::npos; at = active_.find(kBreak, from)) {
        ++lines;
        from = at + kBreak.size();
    }
    return lines + (from < active_.size() ? 1 : 0);
}

void IncrementalLog::Settle(Change& change) {
    KeepOrReopenHead(change);
    const std::size_t settled_before = settled_.size();
    MoveSettledLines();
    SplitLongLine();
    if (CutLongLine()) {
        MoveSettledLines();
    }
    change.settled = settled_.substr(settled_before);
    DropOldLines(change);
    change.active = active_;
}

// The open head stays settled while the active tail of its line is settled too and long enough
// for the per-line steps to see the same on it as on the whole line; otherwise the whole line
// goes back into the active part, to be cleaned as one.
void IncrementalLog::KeepOrReopenHead(Change& change) {
    if (open_head_ == 0) {
        return;
    }
    const std::string_view tail = std::string_view(active_).substr(0, active_.find(kBreak));
    if (tail.size() >= kOpenTail && !IsBlank(tail.front()) && !IsBlank(tail.back()) &&
        tail.find(kOverwriteText) == std::string_view::npos) {
        return;
    }
    change.reopened = settled_.substr(settled_.size() - open_head_);
    active_.insert(0, change.reopened);
    settled_.resize(settled_.size() - open_head_);
    open_head_ = 0;
}

void IncrementalLog::MoveSettledLines() {
    std::size_t from = 0;
    if (open_head_ > 0) {
        const std::size_t end = active_.find(kBreak);
        if (end == std::string::npos) {
            return;
        }
        // The open line is complete, and settled: its tail passed KeepOrReopenHead.
        from = end + kBreak.size();
        ++settled_lines_;
        open_head_ = 0;
    }
    for (auto end = active_.find(kBreak, from); end != std::string::npos;
         end = active_.find(kBreak, from)) {
        if (!IsSettledLine(std::string_view(active_).substr(from, end - from))) {
            break;
        }
        from = end + kBreak.size();
        ++settled_lines_;
    }
    settled_.append(active_, 0, from);
    active_.erase(0, from);
}

// An active part that is one long unfinished line keeps only its last part active.
void IncrementalLog::SplitLongLine() {
    if (active_.size() < kSplitAt || active_.find(kBreak) != std::string::npos) {
        return;
    }
    if (open_head_ == 0 && !IsSettledLine(active_)) {
        return;
    }
    std::size_t split = active_.size() - kOpenTail;
    while (split > 0 && !StartsVisibleCharacter(active_[split])) {
        --split;
    }
    if (split == 0) {
        return;
    }
    settled_.append(active_, 0, split);
    active_.erase(0, split);
    open_head_ += split;
}

// An unfinished line that has reached the bound ends there, with a note.
bool IncrementalLog::CutLongLine() {
    const std::size_t last_break = active_.rfind(kBreak);
    const std::size_t start = last_break == std::string::npos ? 0 : last_break + kBreak.size();
    const std::size_t head = last_break == std::string::npos ? open_head_ : 0;
    if (start == active_.size() || head + active_.size() - start < limits_.max_line_bytes) {
        return false;
    }
    // An open head keeps a tail long enough to stay open (see KeepOrReopenHead).
    std::size_t keep = limits_.max_line_bytes > head ? limits_.max_line_bytes - head : 0;
    if (head > 0 && keep < kOpenTail) {
        keep = kOpenTail;
    }
    std::size_t cut = std::min(start + keep, active_.size());
    while (cut > start && cut < active_.size() && IsContinuationByte(active_[cut])) {
        --cut;
    }
    active_.resize(cut);
    active_.append(kCutNote).append(kBreak);
    skipping_ = true;
    return true;
}

// Beyond a bound, the oldest settled lines leave, down to nine tenths of the bound, so that
// this happens seldom and in batches.
void IncrementalLog::DropOldLines(Change& change) {
    const std::size_t lines = (notice_.empty() ? 0 : 1) + settled_lines_ + ActiveLines();
    const std::size_t bytes = notice_.size() + settled_.size() + active_.size();
    if (lines <= limits_.max_lines && bytes <= limits_.max_bytes) {
        return;
    }
    const std::size_t target_lines = limits_.max_lines / 10 * 9;
    const std::size_t target_bytes = limits_.max_bytes / 10 * 9;
    std::size_t from = 0;
    std::size_t dropped = 0;
    while (dropped < settled_lines_ &&
           (lines - dropped > target_lines || bytes - from > target_bytes)) {
        from = settled_.find(kBreak, from) + kBreak.size();
        ++dropped;
    }
    if (dropped == 0) {
        return;
    }
    change.dropped = settled_.substr(0, from);
    settled_.erase(0, from);
    settled_lines_ -= dropped;
    dropped_lines_ += dropped;
    // Built around the number: a literal assigned or prepended makes GCC 12 warn falsely at
    // -O2 and above (bug 105651).
    std::string notice = std::to_string(dropped_lines_);
    notice.insert(notice.begin(), '[');
    notice.append(" earlier lines dropped]");
    notice_ = std::move(notice);
    notice_ += kBreak;
    change.notice = notice_;
}

}  // namespace job
