/*
 * Gathers finished outputs in waiting_, moves up to kOutputsAStart of them to checking_ and probes
 * them as one ListingBatch. Tick drives all of it and returns the results of a check in the tick
 * that sees it end. checking_ and batch_ are filled and cleared together, since a listing is
 * matched to its file by position alone.
 */
#include "run/OutputChecks.h"

#include <algorithm>

#include "process/ConverterContract.h"

namespace job {

OutputChecks::OutputChecks(std::string app_folder, ProcessFactory make_process)
    : app_folder_(std::move(app_folder)), make_process_(std::move(make_process)) {}

void OutputChecks::Add(std::size_t file, std::string output, std::shared_ptr<OutputFile> held,
                       Clock::time_point now) {
    waiting_.push_back({file, std::move(output), std::move(held), now});
}

bool OutputChecks::Has(std::size_t file) const {
    const auto is = [file](const Output& output) { return output.file == file; };
    return std::any_of(waiting_.begin(), waiting_.end(), is) ||
           std::any_of(checking_.begin(), checking_.end(), is);
}

std::vector<OutputChecks::Result> OutputChecks::Tick(
    Clock::time_point now, bool converting, bool paused,
    const std::function<bool(std::size_t file)>& awaited) {
    std::vector<Result> results;
    // An output whose job no longer waits for it (stopped, say) is not looked at.
    std::erase_if(waiting_, [&](const Output& output) { return !awaited(output.file); });
    // One file still awaited keeps the whole check running, and its results then include the files
    // nobody awaits.
    if (batch_ && std::none_of(checking_.begin(), checking_.end(),
                               [&](const Output& output) { return awaited(output.file); })) {
        checking_.clear();
        batch_.reset();  // nobody waits for it
    }
    if (batch_ && batch_->Running()) {
        batch_->Read(kTickReadBudget);
        if (batch_->Ended()) {
            Collect(results);
        }
    }
    // The front was added first, so its age decides. Three outputs during a conversion start once
    // the first has waited kGather; a sixteenth starts them at once.
    const bool gathered = !waiting_.empty() && (!converting || waiting_.size() >= kOutputsAStart ||
                                                now - waiting_.front().since >= kGather);
    // A check collected just above leaves Running false, so the next can start in the same tick. A
    // pause holds back only this start, not the reading.
    if (!paused && !Running() && gathered) {
        StartCheck(results);
    }
    return results;
}

// listed refers into batch_, so the batch is reset only after the results are copied out.
void OutputChecks::Collect(std::vector<Result>& results) {
    const std::vector<std::optional<MediaInfo>>& listed = batch_->Listed();
    for (std::size_t i = 0; i < checking_.size() && i < listed.size(); ++i) {
        results.push_back({checking_[i].file, listed[i]});
    }
    checking_.clear();
    batch_.reset();
}

void OutputChecks::StartCheck(std::vector<Result>& results) {
    // Outputs beyond kOutputsAStart stay in waiting_ for a later check.
    while (!waiting_.empty() && checking_.size() < kOutputsAStart) {
        checking_.push_back(std::move(waiting_.front()));
        waiting_.pop_front();
    }
    std::vector<ConverterCommand> probes;
    for (const Output& output : checking_) {
        probes.push_back(MakeProbeCommand(app_folder_, output.path));
        ReadThroughDescriptor(probes.back(), output.held ? output.held->Descriptor() : -1);
    }
    batch_ = std::make_unique<ListingBatch>();
    if (batch_->Start(make_process_, std::move(probes))) {
        return;
    }
    // Start fails as a whole when the first probe does not start, so each file taken gets a result
    // without a listing in this same tick.
    for (const Output& output : checking_) {
        results.push_back({output.file, std::nullopt});
    }
    checking_.clear();
    batch_.reset();
}

// Gives no results for what was waiting or being checked; destroying the batch ends its probes.
void OutputChecks::Close() {
    waiting_.clear();
    checking_.clear();
    batch_.reset();
}

bool OutputChecks::Suspend() {
    return batch_ && batch_->Suspend();
}

void OutputChecks::Resume() {
    if (batch_) {
        batch_->Resume();
    }
}

}  // namespace job
