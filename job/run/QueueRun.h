#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "run/ConversionJob.h"
#include "run/ConversionStart.h"
#include "run/InputQueue.h"

// Several files converted one after another by the same job: each file's turn is a header
// line in the log, then either a refusal (written into the log, so that the queue goes on) or
// a converter that runs until the job ends.
namespace job {

class QueueRun {
  public:
    QueueRun() = default;
    // What every file shares (direction, kind, folders) is taken from request; its input is
    // replaced by each file in turn.
    QueueRun(const std::vector<std::string>& inputs, ConversionRequest request);

    const InputQueue& Queue() const { return queue_; }
    bool Running() const { return queue_.Current().has_value(); }

    // Turns files until one's converter runs, the queue is through, or max_refusals files
    // have been refused, so that a queue of files that vanished costs a bounded amount per
    // tick; the next call goes on from there. Only while the job is not active.
    struct Step {
        bool started = false;
        std::size_t refused = 0;
    };
    Step Advance(ConversionJob& job, ConversionJob::Clock::time_point now,
                 std::size_t max_refusals);

    // The job of the current file has ended; after Stop the files still waiting are given up.
    // A refusal or a converter that could not be started is said in the log, so that the
    // queue goes on.
    void JobEnded(ConversionJob& job);

    // Stop: the current file's job is stopped, and every file still waiting is given up,
    // whatever state that job is in (one whose converter has finished still ends as written).
    void Stop(ConversionJob& job);
    bool StopRequested() const { return stopped_; }

  private:
    InputQueue queue_;
    ConversionRequest request_;
    bool stopped_ = false;
};

}  // namespace job
