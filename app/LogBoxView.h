#pragma once

#include <QString>
#include <string_view>

#include "log/IncrementalLog.h"

class QPlainTextEdit;

// Shows the log model in the log box and follows each of its changes at a cost in proportion
// to the change: only the active part is rewritten, and lines leave from the top.
//
// The box is a view, not a copy: characters that the box's document would take as structure
// (the paragraph separator, which starts a block, and the two frame markers) are shown as a
// line separator and as U+FFFD, and a log line longer than SliceChars continues in further
// blocks, since the box lays out a whole block again on every change to it.
class TLogBoxView {
  public:
    static constexpr int kSliceChars = 4096;

    explicit TLogBoxView(QPlainTextEdit* box) : box_(box) {}

    void Apply(const job::IncrementalLog::Change& change);
    void Clear();

    // The box's text for a piece of the log's text that starts column characters into its
    // block; column is left at the end.
    static QString Display(std::string_view text, int& column);

  private:
    QPlainTextEdit* box_;
    int notice_end_ = 0;   // where the notice line's block ends, break included
    int settled_end_ = 0;  // where the settled text ends and the active part starts
    int settled_column_ = 0;
};
