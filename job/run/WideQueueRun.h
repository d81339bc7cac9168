#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "log/QueueLog.h"
#include "run/ConversionJob.h"
#include "run/ConversionStart.h"
#include "run/InputQueue.h"

// A queue that converts up to a width of files at the same time, one ConversionJob each. Each
// file's turn starts in queue order (header line, checks, name reserved, converter started),
// so names are what a one-at-a-time queue gives; each file's log is its own section of the
// queue's log, written in queue order (QueueLog). One file's failure touches no other; Stop
// ends every running converter and gives up the rest.
namespace job {

class WideQueueRun {
  public:
    using JobFactory = std::function<std::unique_ptr<ConversionJob>()>;

    WideQueueRun() = default;
    WideQueueRun(const std::vector<std::string>& inputs, ConversionRequest request,
                 std::size_t width, JobFactory make_job, QueueLog::Sink log);

    const InputQueue& Queue() const { return queue_; }
    bool Running() const { return queue_.Current().has_value(); }
    std::size_t Width() const { return width_; }

    // Ticks every running job (sharing one tick's read budget), records those that ended,
    // and starts the next files until width of them run; at most max_refusals files are
    // refused in one call.
    struct Step {
        std::size_t started = 0;
        std::size_t refused = 0;
        std::size_t ended = 0;
    };
    Step Tick(ConversionJob::Clock::time_point now, std::size_t max_refusals);

    void Stop();
    void Close();
    bool Pause();
    bool Resume();
    bool Paused() const { return paused_; }
    bool StopRequested() const { return stopped_; }

    // True while a file's converter lists an input or a finished file: a short step that the
    // window looks at more often than its tick.
    bool Listing() const;
    // The files whose converters run now, in queue order.
    std::vector<std::size_t> RunningFiles() const;
    // The whole queue's share done, each file weighted by its length where it is known.
    double Fraction() const;
    // The latest file written, for Open Folder; empty before the first.
    const std::string& LastWritten() const { return last_written_; }

  private:
    struct Turn {
        std::size_t index = 0;
        std::unique_ptr<ConversionJob> job;
    };
    bool StartNext(ConversionJob::Clock::time_point now);
    void Ended(Turn& turn);
    void Line(std::size_t index, const std::string& line);

    InputQueue queue_;
    ConversionRequest request_;
    std::size_t width_ = 1;
    JobFactory make_job_;
    QueueLog log_;
    std::vector<Turn> running_;
    std::vector<std::optional<double>> lengths_;  // each file's length, once listed
    std::vector<double> done_;                    // each file's share done
    std::size_t next_ = 0;                        // the next file to start
    bool stopped_ = false;
    bool paused_ = false;
    std::string last_written_;
};

}  // namespace job
