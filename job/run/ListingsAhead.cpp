#include "run/ListingsAhead.h"

#include <algorithm>

#include "process/ConverterContract.h"

namespace job {

ListingsAhead::ListingsAhead(std::vector<std::string> inputs, std::string app_folder,
                             ProcessFactory make_process)
    : inputs_(std::move(inputs)),
      app_folder_(std::move(app_folder)),
      make_process_(std::move(make_process)),
      files_(inputs_.size()) {}

bool ListingsAhead::Tick(std::size_t next, bool paused) {
    bool listed = false;
    if (batch_ && batch_->Running()) {
        listed = batch_->Read(kTickReadBudget);
        TakeListed();
        if (batch_->Ended()) {
            Collect();
        }
    }
    if (!stopped_ && !paused && !Running()) {
        StartListing(next);
    }
    return listed;
}

// Each file's listing is its turn's as soon as it is whole, while the probes list the next.
void ListingsAhead::TakeListed() {
    const std::vector<std::optional<MediaInfo>>& listed = batch_->Listed();
    for (; taken_ < listed.size() && taken_ < batch_files_.size(); ++taken_) {
        File& file = files_[batch_files_[taken_]];
        // A file that does not open, or holds no stream, is its own job's to refuse, in its
        // words; one whose probe did not start, its own job's to say so.
        const bool readable = listed[taken_] && listed[taken_]->readable;
        file.state = readable ? State::Listed : State::Own;
        if (readable) {
            file.listing = *listed[taken_];
        }
    }
}

// Every probe has ended, and each file is listed or its own job's.
void ListingsAhead::Collect() {
    for (std::size_t i = taken_; i < batch_files_.size(); ++i) {
        files_[batch_files_[i]].state = State::Own;
    }
    batch_files_.clear();
    batch_.reset();
}

void ListingsAhead::GiveUp(std::size_t own) {
    GiveUpListing();
    files_[own].state = State::Own;
}

void ListingsAhead::StartListing(std::size_t next) {
    std::vector<ConverterCommand> probes;
    const std::size_t end = std::min(files_.size(), next + kAhead);
    for (std::size_t i = next; i < end && probes.size() < kFilesAStart; ++i) {
        File& file = files_[i];
        if (file.state != State::Unlisted) {
            continue;
        }
        // A pipe or a device would hold the converter, and every file after it, forever: only
        // regular files are listed ahead. The turn says what the others are.
        file.stamp = StampOf(inputs_[i]);
        if (!file.stamp) {
            file.state = State::Own;
            continue;
        }
        file.state = State::Listing;
        probes.push_back(MakeProbeCommand(app_folder_, inputs_[i]));
        batch_files_.push_back(i);
    }
    if (probes.empty()) {
        return;
    }
    batch_ = std::make_unique<ListingBatch>();
    taken_ = 0;
    if (!batch_->Start(make_process_, std::move(probes))) {
        // The files' own jobs list them, and say it when the converter cannot start.
        for (const std::size_t index : batch_files_) {
            files_[index].state = State::Own;
        }
        batch_files_.clear();
        batch_.reset();
        stopped_ = true;
    }
}

ListingsAhead::Answer ListingsAhead::Turn(std::size_t index, Clock::time_point now,
                                          MediaInfo& listing) {
    File& file = files_.at(index);
    switch (file.state) {
        case State::Listed:
            file.state = State::Own;  // taken
            if (StampOf(inputs_[index]) != file.stamp) {
                return Answer::Own;  // changed since: listed again
            }
            listing = std::move(file.listing);
            return Answer::Listed;
        case State::Listing:
            if (waiting_ != index) {
                waiting_ = index;
                waiting_since_ = now;
            }
            if (now - waiting_since_ < kLongestWait) {
                return Answer::Wait;
            }
            GiveUp(index);
            return Answer::Own;
        case State::Unlisted:
            file.state = State::Own;
            return Answer::Own;
        case State::Own:
            return Answer::Own;
    }
    return Answer::Own;
}

void ListingsAhead::Stop() {
    stopped_ = true;
    GiveUpListing();
}

// The running listing is ended, its converter with it; the files it has not listed are listed
// again.
void ListingsAhead::GiveUpListing() {
    for (std::size_t i = taken_; i < batch_files_.size(); ++i) {
        files_[batch_files_[i]].state = State::Unlisted;
    }
    batch_files_.clear();
    batch_.reset();
}

bool ListingsAhead::Suspend() {
    return batch_ && batch_->Suspend();
}

void ListingsAhead::Resume() {
    if (batch_) {
        batch_->Resume();
    }
}

}  // namespace job
