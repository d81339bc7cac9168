#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "base/Settings.h"

// The log model the window keeps: the same text as CleanLog applied to the whole log on every
// tick, at a cost in proportion to what a tick adds, and with a bound on its size.
//
// The text is the notice line (once lines have been dropped), the settled text and the active
// part. Settled lines are complete, non-empty lines that no later tick can change (trimmed,
// not a suppressed line, free of the "Overwrite" prompt); the active part is everything after
// them that may still change, and it is all that a tick cleans. In place of the settled text,
// the cleanup is given one short settled stand-in line: a settled line is a fixed point of the
// per-line steps, a non-empty line ends the empty lines at the top, and a double break cannot
// lie among settled lines, so any settled line gives the same result there.
//
// A long unfinished line is split too: its start joins the settled text (the open head) once
// the line is settled so far and the rest would leave it so (see SplitLongLine), and only its
// last part stays active.
//
// Bounds, far above what a real job prints: beyond MaxLines lines or MaxBytes bytes the oldest
// settled lines leave, and the notice line at the top tells how many did; an unfinished line
// that reaches MaxLineBytes is cut there (or a few hundred bytes later), ends with a note, and
// what follows it up to the next line break is dropped. Below the bounds the text is exactly
// CleanLog's.
namespace job {

struct LogLimits {
    std::size_t max_lines = 50000;
    std::size_t max_bytes = 16u << 20;
    std::size_t max_line_bytes = 4u << 20;
};

class IncrementalLog {
  public:
    explicit IncrementalLog(std::string credit_line = std::string(kBuildCreditLine),
                            LogLimits limits = {});

    // What a change did, in the order a view applies it: the old active part is removed, then
    // the reopened text from the end of the settled text (an open head that went back into the
    // active part), the newly settled text appended, the dropped lines removed from the front
    // (just after the notice line), the notice line replaced when it changed, and the new
    // active part appended.
    struct Change {
        std::string reopened;
        std::string settled;
        std::string dropped;
        std::optional<std::string> notice;
        std::string active;
    };

    Change Clean(std::string_view piece);
    Change AddLine(std::string_view line);
    void Clear();

    std::string Text() const { return notice_ + settled_ + active_; }
    std::string_view Notice() const { return notice_; }
    std::size_t SettledLines() const { return settled_lines_; }
    std::size_t ActiveSize() const { return active_.size(); }
    std::size_t DroppedLines() const { return dropped_lines_; }

    static constexpr std::string_view kCutNote = " [line cut: too long to keep]";

  private:
    void CleanActive(std::string_view piece);
    void Settle(Change& change);
    void KeepOrReopenHead(Change& change);
    void MoveSettledLines();
    void SplitLongLine();
    bool CutLongLine();
    void DropOldLines(Change& change);
    bool IsSettledLine(std::string_view line) const;
    std::size_t ActiveLines() const;

    std::string credit_line_;
    LogLimits limits_;
    std::string notice_;  // empty, or the notice line with its break
    std::size_t dropped_lines_ = 0;
    std::string settled_;  // settled lines, each with its break, then the open head if any
    std::size_t settled_lines_ = 0;  // complete lines in settled_
    std::size_t open_head_ = 0;      // bytes of an unfinished line at the end of settled_
    std::string active_;
    bool skipping_ = false;  // dropping the rest of a cut line
};

}  // namespace job
