#pragma once

#include <functional>
#include <string_view>

#include "log/IncrementalLog.h"

// The log a window shows: the log model, and the view it keeps up to date change by change.
namespace job {

class ShownLog {
  public:
    // Where the log's changes go (the window's log box), in the order they are made.
    struct Sink {
        std::function<void(const IncrementalLog::Change&)> apply;
        std::function<void()> clear;
    };

    explicit ShownLog(Sink sink = {}) : sink_(std::move(sink)) {}

    // A piece of converter text, cleaned as the log cleans it; a line of the program's own.
    void Clean(std::string_view piece) { Apply(log_.Clean(piece)); }
    void AddLine(std::string_view line) { Apply(log_.AddLine(line)); }
    void Clear() {
        log_.Clear();
        if (sink_.clear) {
            sink_.clear();
        }
    }

    const IncrementalLog& Model() const { return log_; }

  private:
    void Apply(const IncrementalLog::Change& change) {
        if (sink_.apply) {
            sink_.apply(change);
        }
    }

    IncrementalLog log_;
    Sink sink_;
};

}  // namespace job
