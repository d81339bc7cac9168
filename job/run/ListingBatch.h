#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "media/MediaInfo.h"
#include "process/ConverterProcess.h"

// Several files listed by the probe (MakeProbeCommand), one probe a file and up to kWidth of
// them at once, so that a queue lists its waiting files, and checks its finished outputs,
// beside the conversions and without waiting on each probe's start. Each file's listing is
// what its own probe printed, read from its own pipe: no file's name or tags can write
// another's.
namespace job {

class ListingBatch {
  public:
    ListingBatch() = default;
    ListingBatch(const ListingBatch&) = delete;
    ListingBatch& operator=(const ListingBatch&) = delete;
    ~ListingBatch();

    // Starts the probes on commands (one a file), the first kWidth now, each later one once a
    // probe before it has ended; false when the first did not start.
    bool Start(const ProcessFactory& make_process, std::vector<ConverterCommand> commands);

    // Reads at most budget bytes of what the probes wrote, and starts the next ones; true when
    // a file's listing became known or a probe ended.
    bool Read(std::size_t budget);

    // The files' listings in their order, as far as each is known, without a gap: a file whose
    // probe could not be started has none (nullopt), one whose probe was killed or crashed an
    // unreadable listing.
    const std::vector<std::optional<MediaInfo>>& Listed() const { return listed_; }
    std::size_t Count() const { return probes_.size(); }
    // Once every probe has ended and everything it wrote is read.
    bool Ended() const { return listed_.size() == probes_.size() && !probes_.empty(); }
    bool Running() const { return !probes_.empty() && !Ended() && !terminated_; }
    // True when a probe has exited and a read would take its listing.
    bool Due();

    // Ends every probe and whatever it started; the files not listed stay so.
    void Terminate();
    bool Suspend();
    bool Resume();

    static constexpr std::size_t kWidth = 4;

  private:
    struct Probe {
        ConverterCommand command;
        std::unique_ptr<ConverterProcess> process;
        std::string json;
        bool started = false;
        std::optional<std::optional<MediaInfo>> listing;  // once it ended
    };
    bool StartNext();
    void ReadProbe(Probe& probe, std::size_t& budget);

    ProcessFactory make_process_;
    std::vector<Probe> probes_;
    std::vector<std::optional<MediaInfo>> listed_;
    std::size_t next_ = 0;  // the first probe not started
    bool terminated_ = false;
    bool suspended_ = false;  // starts no probe
};

}  // namespace job
