#pragma once

#include <chrono>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "media/MediaInfo.h"
#include "output/OutputFile.h"
#include "process/ConverterProcess.h"
#include "run/ListingBatch.h"

// A queue's finished outputs opened once more by the probe, several at once (ListingBatch),
// beside the conversions instead of in their way: each must list streams, as a job's own check
// asks (ConversionJob, Verifying). While conversions run, outputs are gathered for up to
// kGather; once none runs, they are checked at once. Each output's own probe decides it.
namespace job {

class OutputChecks {
  public:
    using Clock = std::chrono::steady_clock;

    OutputChecks(std::string app_folder, ProcessFactory make_process);

    // file's finished output, read through the job's own file where it has one (see
    // ReadThroughDescriptor), else by its path; the check holds that file open as long as it
    // needs it.
    void Add(std::size_t file, std::string output, std::shared_ptr<OutputFile> held,
             Clock::time_point now);
    bool Has(std::size_t file) const;

    struct Result {
        std::size_t file = 0;
        // What the probe listed; nothing when it could not be started.
        std::optional<MediaInfo> written;
    };
    // Reads the running check, and once none runs starts one over the outputs waiting, when
    // they have gathered or converting is false. Outputs whose files no longer await them
    // (awaited false: stopped, say) are dropped, and a check none of whose files awaits it is
    // ended. The checks that ended.
    std::vector<Result> Tick(Clock::time_point now, bool converting, bool paused,
                             const std::function<bool(std::size_t file)>& awaited);

    bool Running() const { return batch_ && batch_->Running(); }
    bool Due() const { return batch_ && batch_->Due(); }
    void Close();
    // Suspends the running check's converter, or lets it go on.
    bool Suspend();
    void Resume();

    static constexpr std::size_t kOutputsAStart = 16;
    static constexpr auto kGather = std::chrono::seconds(1);

  private:
    struct Output {
        std::size_t file = 0;
        std::string path;
        std::shared_ptr<OutputFile> held;
        Clock::time_point since;
    };
    void Collect(std::vector<Result>& results);
    void StartCheck(std::vector<Result>& results);

    std::string app_folder_;
    ProcessFactory make_process_;
    std::deque<Output> waiting_;
    std::vector<Output> checking_;  // the running check's, in its order
    std::unique_ptr<ListingBatch> batch_;
};

}  // namespace job
