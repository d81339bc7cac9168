#include "run/ListingBatch.h"

#include <algorithm>

namespace job {

namespace {

constexpr std::size_t kReadChunk = 16 * 1024;

}  // namespace

ListingBatch::~ListingBatch() {
    Terminate();
}

bool ListingBatch::Start(std::unique_ptr<ConverterProcess> process, const ConverterCommand& command,
                         std::size_t count) {
    if (!process || !process->Start(command)) {
        return false;
    }
    process_ = std::move(process);
    count_ = count;
    names_ = command.listed;
    return true;
}

bool ListingBatch::Start(const ProcessFactory& make_process, const ConverterCommand& command,
                         std::size_t count) {
    process_ = StartConverter(make_process, command);
    count_ = count;
    names_ = command.listed;
    return process_ != nullptr;
}

std::string ListingBatch::NextHeader() const {
    const std::size_t next = listed_.size() + (in_section_ ? 1 : 0);
    return "Input #" + std::to_string(next) + ", ";
}

// Where the next file's header starts in section_, searched from scanned_; npos until the
// text holds it. A marked listing's header names its file as this start named it, so that no
// name or tag can end a file's listing early.
std::size_t ListingBatch::NextHeaderAt() {
    const std::size_t next = listed_.size() + (in_section_ ? 1 : 0);
    if (!names_.empty()) {
        std::size_t resume = scanned_;
        const std::optional<HeaderLine> found =
            next < names_.size()
                ? FindInputHeader(section_, int(next), names_[next], scanned_, &resume)
                : std::nullopt;
        scanned_ = resume;
        return found ? found->start : std::string::npos;
    }
    const std::string header = NextHeader();
    std::size_t at = scanned_;
    for (;;) {
        at = section_.find(header, at);
        if (at == std::string::npos || at == 0 || section_[at - 1] == '\n' ||
            section_[at - 1] == '\r') {
            break;
        }
        ++at;
    }
    if (at == std::string::npos) {
        scanned_ = section_.size() - std::min(section_.size(), header.size());
    }
    return at;
}

// Each header ends the listing before it; the text before the first (warnings about the first
// file) is not needed, as it is not in a listing of that file alone either.
void ListingBatch::Take(const std::string& text) {
    if (flooded_) {
        return;
    }
    section_ += text;
    while (listed_.size() < count_) {
        const std::size_t at = NextHeaderAt();
        if (at == std::string::npos) {
            break;
        }
        if (in_section_) {
            listed_.push_back(Parsed(std::string_view(section_).substr(0, at)));
        }
        section_.erase(0, at);
        in_section_ = true;
        scanned_ = 1;  // past the header's own start
    }
    if (section_.size() > kMaxListingBytes) {
        flooded_ = true;  // no file lists this much: the rest stays unlisted
        section_.clear();
        Terminate();
    }
}

bool ListingBatch::Read(std::size_t budget) {
    if (!Running()) {
        return false;
    }
    const std::size_t before = listed_.size();
    // Whether it has exited is learnt first: then everything it wrote is in the pipe.
    const std::optional<ConverterExit> exit = process_->Exit();
    std::size_t read = 0;
    while (read < budget && process_->BytesWaiting() > 0) {
        const std::string chunk = process_->Read(kReadChunk);
        read += chunk.size();
        Take(decoder_.Decode(chunk));
        if (chunk.size() < kReadChunk) {
            break;
        }
    }
    if (!exit || process_->BytesWaiting() > 0) {
        return listed_.size() != before;
    }
    Take(decoder_.Flush());
    // Exited by itself, it had printed its latest file's listing whole before it went on. It
    // then ends with 1, as for a file it cannot open or for nothing to write (a crash on
    // Windows has a code too, but another; a converter ended here has 1 there as well).
    const bool by_itself = !exit->unknown && exit->signal == 0 && exit->code == 1 && !terminated_;
    if (by_itself && in_section_ && listed_.size() < count_) {
        listed_.push_back(Parsed(section_));
    }
    section_.clear();
    ended_ = true;
    process_->Terminate();  // whatever it started ends with it
    return true;
}

MediaInfo ListingBatch::Parsed(std::string_view section) const {
    const std::size_t index = listed_.size();
    return ParseMediaListing(section, int(index),
                             index < names_.size() ? std::string_view(names_[index]) : "");
}

bool ListingBatch::Due() {
    return Running() && process_->Exit().has_value();
}

void ListingBatch::Terminate() {
    if (Running()) {
        terminated_ = true;
        process_->Terminate();
    }
}

bool ListingBatch::Suspend() {
    return Running() && process_->Suspend();
}

bool ListingBatch::Resume() {
    return Running() && process_->Resume();
}

}  // namespace job
