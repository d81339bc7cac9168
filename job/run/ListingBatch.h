#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "log/ConverterTextDecoder.h"
#include "media/MediaInfo.h"
#include "process/ConverterProcess.h"

// One converter start that lists several files (MakeListingCommand): it opens each in turn,
// prints its listing as "Input #N", and exits when it has nothing to write, or at the first
// file it cannot open. Loading the converter costs far more than listing a file (about
// 0.15 s against 1 ms for an SD clip), so a queue lists its waiting files, and checks its
// finished outputs, many to a start.
//
// A file's listing is complete once the converter has gone on to the next file, or has
// exited by itself after it; one killed or crashed leaves its latest file unlisted.
namespace job {

class ListingBatch {
  public:
    ListingBatch() = default;
    ListingBatch(const ListingBatch&) = delete;
    ListingBatch& operator=(const ListingBatch&) = delete;
    ~ListingBatch();

    // Starts process on command, which lists count files; false when it did not start.
    bool Start(std::unique_ptr<ConverterProcess> process, const ConverterCommand& command,
               std::size_t count);
    // The same on a converter of make_process's, started as every converter is (StartConverter).
    bool Start(const ProcessFactory& make_process, const ConverterCommand& command,
               std::size_t count);

    // Reads at most budget bytes of what the converter wrote; true when a file's listing
    // became complete or the converter ended.
    bool Read(std::size_t budget);

    // The complete listings, in the files' order: the first Listed().size() files.
    const std::vector<MediaInfo>& Listed() const { return listed_; }
    std::size_t Count() const { return count_; }
    // Once the converter has ended and everything it wrote is read.
    bool Ended() const { return ended_; }
    bool Running() const { return process_ && !ended_; }
    // True when its converter has exited and a read would end the batch.
    bool Due();

    // Ends the converter and whatever it started; the files not listed stay so.
    void Terminate();
    bool Suspend();
    bool Resume();

  private:
    void Take(const std::string& text);
    std::string NextHeader() const;
    std::size_t NextHeaderAt();
    MediaInfo Parsed(std::string_view section) const;

    std::unique_ptr<ConverterProcess> process_;
    ConverterTextDecoder decoder_;
    std::size_t count_ = 0;
    std::vector<std::string> names_;  // a marked listing's, as its headers name its files
    std::vector<MediaInfo> listed_;
    std::string section_;  // from the latest file's header on
    bool in_section_ = false;
    std::size_t scanned_ = 0;  // section_ holds no header before this
    bool flooded_ = false;     // one listing outgrew what a file lists
    bool terminated_ = false;  // ended here, not by itself
    bool ended_ = false;
};

}  // namespace job
