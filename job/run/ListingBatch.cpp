/*
 * Runs one probe process a file, at most kWidth at a time, and turns what each printed into a
 * listing. Start launches the first probes; after that the work moves on only when the owner calls
 * Read, which drains the pipes, settles the probes that ended, starts later ones in their place
 * and hands the listings over in file order. Probes before next_ have had their turn to start, and
 * one is over once its listing is set, even to an empty one.
 */
#include "run/ListingBatch.h"

#include <algorithm>

namespace job {

namespace {

constexpr std::size_t kReadChunk = 16 * 1024;

}  // namespace

ListingBatch::~ListingBatch() {
    Terminate();
}

bool ListingBatch::Start(const ProcessFactory& make_process,
                         std::vector<ConverterCommand> commands) {
    make_process_ = make_process;
    probes_.clear();
    for (ConverterCommand& command : commands) {
        probes_.push_back(Probe{std::move(command), nullptr, {}, false, std::nullopt});
    }
    if (probes_.empty() || !StartNext()) {
        probes_.clear();
        return false;
    }
    while (StartNext()) {
    }
    return true;
}

// Starts the next probe where fewer than kWidth run; false when none was started.
bool ListingBatch::StartNext() {
    if (terminated_ || suspended_ || next_ >= probes_.size()) {
        return false;
    }
    // A probe that has exited still holds its place here until ReadProbe has set its listing.
    const std::size_t running = std::size_t(
        std::count_if(probes_.begin(), probes_.begin() + std::ptrdiff_t(next_),
                      [](const Probe& probe) { return probe.started && !probe.listing; }));
    if (running >= kWidth) {
        return false;
    }
    Probe& probe = probes_[next_++];
    probe.process = StartConverter(make_process_, probe.command);
    probe.started = probe.process != nullptr;
    if (!probe.started) {
        // The outer optional marks the probe as over, the inner one says there is no listing, so
        // Read can pass this file.
        probe.listing.emplace(std::nullopt);
        return next_ > 1;  // a later one is that file's failure alone
    }
    return true;
}

// budget is shared by reference: what one probe uses is gone for those after it in the same Read.
void ListingBatch::ReadProbe(Probe& probe, std::size_t& budget) {
    // Whether it has exited is learnt first: then everything it wrote is in the pipe.
    const std::optional<ConverterExit> exit = probe.process->Exit();
    while (budget > 0 && probe.process->BytesWaiting() > 0) {
        const std::string chunk = probe.process->Read(std::min(kReadChunk, budget));
        budget -= std::min(budget, chunk.size());
        // Past the limit the text is still read but dropped, so the pipe goes on emptying. At
        // exactly kMaxListingBytes one more byte is kept, and the check keeps the unsigned
        // subtraction from wrapping.
        if (probe.json.size() <= kMaxListingBytes) {
            probe.json += chunk.substr(0, kMaxListingBytes + 1 - probe.json.size());
        }
        if (chunk.empty()) {
            break;
        }
    }
    // Bytes left after an exit mean the budget ran out: a later Read takes them before the listing
    // is parsed.
    if (!exit || probe.process->BytesWaiting() > 0) {
        return;
    }
    probe.process->Terminate();  // whatever it started ends with it
    // It exits with 0, or with 1 for a file it cannot open; killed, it listed nothing whole.
    const bool by_itself = !exit->unknown && exit->signal == 0 && exit->code <= 1 && !terminated_;
    const std::string_view listed_as =
        probe.command.listed.empty() ? std::string_view() : probe.command.listed.front();
    probe.listing.emplace(by_itself ? ParseProbeListing(probe.json, listed_as) : MediaInfo{});
    probe.json.clear();
    probe.json.shrink_to_fit();
}

bool ListingBatch::Read(std::size_t budget) {
    if (!Running()) {
        return false;
    }
    const std::size_t before = listed_.size();
    bool ended = false;
    for (std::size_t i = 0; i < next_; ++i) {
        Probe& probe = probes_[i];
        if (probe.started && !probe.listing) {
            ReadProbe(probe, budget);
            ended = ended || probe.listing.has_value();
        }
    }
    while (StartNext()) {
    }
    // listed_.size() is the index of the next file to hand over. With files 0 and 2 over and 1
    // still running, only 0 moves; 2 follows once 1 is over.
    while (listed_.size() < probes_.size() && probes_[listed_.size()].listing) {
        listed_.push_back(std::move(*probes_[listed_.size()].listing));
    }
    return ended || listed_.size() != before;
}

bool ListingBatch::Due() {
    for (std::size_t i = 0; i < next_; ++i) {
        Probe& probe = probes_[i];
        if (probe.started && !probe.listing && probe.process->Exit()) {
            return true;
        }
    }
    return false;
}

void ListingBatch::Terminate() {
    terminated_ = true;
    for (Probe& probe : probes_) {
        if (probe.process && !probe.listing) {
            probe.process->Terminate();
        }
    }
}

bool ListingBatch::Suspend() {
    suspended_ = true;
    bool any = false;
    for (Probe& probe : probes_) {
        if (probe.process && !probe.listing) {
            // The call stands before any, so that the short circuit skips no probe.
            any = probe.process->Suspend() || any;
        }
    }
    return any;
}

bool ListingBatch::Resume() {
    // Only lifts the bar on starting: probes not yet started wait for the next Read.
    suspended_ = false;
    bool any = false;
    for (Probe& probe : probes_) {
        if (probe.process && !probe.listing) {
            any = probe.process->Resume() || any;
        }
    }
    return any;
}

}  // namespace job
