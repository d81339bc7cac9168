#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/FileChecks.h"
#include "media/MediaInfo.h"
#include "process/ConverterProcess.h"
#include "run/ListingBatch.h"

// A queue's waiting files listed before their turns, several at once (ListingBatch),
// so that a file's turn starts its conversion at once instead of first listing it while the
// other files' conversions load the machine. Each file is stamped (size, time written) before
// its listing starts; a file that changed by its turn is listed again by its own job, and so
// is a file the listing could not open or did not reach: every outcome is what the file's own
// listing gives, only sooner.
namespace job {

class ListingsAhead {
  public:
    using Clock = std::chrono::steady_clock;

    ListingsAhead(std::vector<std::string> inputs, std::string app_folder,
                  ProcessFactory make_process);

    // Reads the running listing; once none runs, starts one over the files from next on that
    // are not listed yet. True when a file's listing became known.
    // A paused run's listing starts no converter.
    bool Tick(std::size_t next, bool paused);

    enum class Answer {
        Listed,  // listing holds the file's listing
        Wait,    // the running listing has yet to reach the file
        Own,     // the file's own job lists it
    };
    // At the file's turn. A turn waits at most kLongestWait for the listing to reach its file
    // (one that hangs the converter, say): then the listing is given up, and the file is its
    // own job's to list.
    Answer Turn(std::size_t index, Clock::time_point now, MediaInfo& listing);
    // The length a listing gave a file whose turn has not come yet.
    std::optional<double> Length(std::size_t index) const {
        const File& file = files_.at(index);
        return file.state == State::Listed ? file.listing.duration : std::nullopt;
    }

    // True while a listing's probes run; Due once one has exited and a tick would read its end.
    bool Running() const { return batch_ && batch_->Running(); }
    bool Due() const { return batch_ && batch_->Due(); }
    // Ends the running listing; nothing more is listed.
    void Stop();
    // Suspends the running listing's converter, or lets it go on.
    bool Suspend();
    void Resume();

    // The most files one listing takes, and how far past the next turn files are listed.
    static constexpr std::size_t kFilesAStart = 16;
    static constexpr std::size_t kAhead = 2 * kFilesAStart;
    static constexpr auto kLongestWait = std::chrono::seconds(5);

  private:
    enum class State { Unlisted, Listing, Listed, Own };
    struct File {
        State state = State::Unlisted;
        std::optional<FileStamp> stamp;  // before its listing started
        MediaInfo listing;
    };
    void TakeListed();
    void Collect();
    void GiveUp(std::size_t own);
    void GiveUpListing();
    void StartListing(std::size_t next);

    std::vector<std::string> inputs_;
    std::string app_folder_;
    ProcessFactory make_process_;
    std::vector<File> files_;
    std::unique_ptr<ListingBatch> batch_;
    std::vector<std::size_t> batch_files_;  // the running listing's files, in its order
    std::size_t taken_ = 0;                 // how many of them it has listed
    std::optional<std::size_t> waiting_;    // the file whose turn waits for it
    Clock::time_point waiting_since_;
    bool stopped_ = false;
};

}  // namespace job
