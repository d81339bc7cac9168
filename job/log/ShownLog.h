#pragma once

#include <functional>
#include <string>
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
    // A log kept from before (a copy of Model()) shown again as it was.
    void Restore(const IncrementalLog& log) {
        Clear();
        log_ = log;
        const std::string text = log_.Text();
        IncrementalLog::Change change;
        if (!log_.Notice().empty()) {
            change.notice = std::string(log_.Notice());
        }
        change.settled = text.substr(log_.Notice().size(),
                                     text.size() - log_.Notice().size() - log_.ActiveSize());
        change.active = text.substr(text.size() - log_.ActiveSize());
        Apply(change);
    }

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
