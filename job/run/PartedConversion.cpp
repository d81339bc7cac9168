#include "run/PartedConversion.h"

#include "base/Words.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace job {

namespace {

// What a part's converter last said it reached, against its range's length, within a frame
// and a half: an input whose seek landed late, or whose times were not what its listing said,
// misses far more.
bool ReachedItsRange(const ConversionJob& part, double length, double frame) {
    const std::optional<double> reached = part.Progress().Position();
    return reached && std::abs(*reached - length) <= 1.5 * frame + 0.01;
}

// A part an interrupted run left, as the probe counted it now: it opens, and has the frames
// and the length its range planned (the last part, what its converter reached then).
bool StillWhole(const MediaInfo& listed, const EndedPart& ended, const JournalParts& plan) {
    const StreamInfo* video = listed.Video();
    if (!listed.readable || !video || !video->packets || !listed.duration ||
        ended.index >= plan.ranges.size() || !(plan.rate > 0)) {
        return false;
    }
    const auto& [first, end] = plan.ranges[ended.index];
    const long long frames = end ? *end - first : ended.frames;
    const double seconds = end ? double(*end - first) / plan.rate : ended.seconds;
    return frames > 0 && std::llabs(*video->packets - frames) <= 1 &&
           std::abs(*listed.duration - seconds) <= 1.5 / plan.rate + 0.05;
}

}  // namespace

PartedConversion::PartedConversion(PartsSetup setup, JobFactory make_job, QueueLog::Sink sink)
    : setup_(std::move(setup)),
      make_job_(std::move(make_job)),
      log_(setup_.parts.size() + 2, std::move(sink)) {}

PartedConversion::~PartedConversion() {
    if (left_) {
        return;
    }
    if (stage_ == Stage::Parts && setup_.join.request.file) {
        setup_.join.request.file->Remove();  // nothing will write it now
    }
    if (JoinLeftToOne()) {
        setup_.whole.request.file->Remove();
    }
    RemoveParts();
}

std::unique_ptr<ConversionJob> PartedConversion::MakeJob(std::size_t section) {
    std::unique_ptr<ConversionJob> job = make_job_();
    job->ForwardLog([this, section](bool own_line, std::string_view text) {
        log_.Add(section, {own_line, std::string(text)});
    });
    job->ShareTickBudget(std::min(setup_.parts.size(), Width() + 1));
    return job;
}

std::size_t PartedConversion::Width() const {
    return setup_.width > 0 ? setup_.width : setup_.parts.size();
}

bool PartedConversion::Start(Clock::time_point now) {
    parts_.resize(setup_.parts.size());
    checking_.assign(setup_.parts.size(), false);
    kept_.assign(setup_.parts.size(), false);
    whole_.resize(setup_.parts.size());
    if (setup_.note_parts) {
        setup_.note_parts(setup_.journal);
    }
    // The parts an interrupted run left are checked first, all at once: a probe each.
    for (std::size_t i = 0; i < setup_.parts.size(); ++i) {
        PartsSetup::Piece& step = setup_.parts[i];
        if (!step.check || !step.kept || failed_) {
            continue;
        }
        // Its section stays empty unless it is converted again.
        std::unique_ptr<ConversionJob> check = make_job_();
        check->ForwardLog([](bool, std::string_view) {});
        auto whole = std::make_shared<bool>(false);
        std::get<ListFirst>(step.check->start).plan =
            [whole, ended = *step.kept, plan = setup_.journal](const MediaInfo& listed) {
                *whole = StillWhole(listed, ended, plan);
                return PlannedCommand{Refusal{}};
            };
        whole_[i] = whole;
        checking_[i] = check->Start(std::move(*step.check), now);
        step.check.reset();
        parts_[i] = std::move(check);
        if (!checking_[i]) {
            PartChecked(i, now);
        }
    }
    StartPending(now);
    for (std::size_t i = 0; i < setup_.parts.size(); ++i) {
        if (!setup_.parts[i].video && !failed_) {
            StartPiece(i, now);
        }
    }
    if (failed_ && std::none_of(parts_.begin(), parts_.end(),
                                [](const auto& part) { return part && part->Active(); })) {
        PartsEnded(now);
        return false;
    }
    return true;
}

bool PartedConversion::StartPiece(std::size_t index, Clock::time_point now) {
    PartsSetup::Piece& piece = setup_.parts[index];
    log_.Add(index, {true, piece.header});
    if (whole_[index]) {
        log_.Add(index, {true, Words::tr("This part of the interrupted run is not whole: it is "
                                         "converted again.")});
    }
    parts_[index] = MakeJob(index);
    const bool started = parts_[index]->Start(std::move(piece.request), now);
    if (!started) {
        failed_ = parts_[index].get();
        EndParts();
    }
    if (!parts_[index]->Active()) {
        log_.Finish(index);
    }
    return started;
}

std::optional<std::size_t> PartedConversion::NextToStart() const {
    for (std::size_t i = 0; i < setup_.parts.size(); ++i) {
        if (setup_.parts[i].video && !parts_[i]) {
            return i;
        }
    }
    return std::nullopt;
}

void PartedConversion::StartPending(Clock::time_point now) {
    std::size_t running = 0;
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        running += setup_.parts[i].video && !checking_[i] && parts_[i] && parts_[i]->Active();
    }
    for (std::optional<std::size_t> next = NextToStart(); next && running < Width() && !GivingUp();
         next = NextToStart(), ++running) {
        StartPiece(*next, now);
    }
}

void PartedConversion::FinishUnstarted() {
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        if (!parts_[i]) {
            log_.Finish(i);
        }
    }
}

FileWork::TickResult PartedConversion::Tick(Clock::time_point now) {
    TickResult result;
    // Left for the next start: nothing more starts, nothing more is removed.
    if (stage_ == Stage::Ended || left_) {
        return result;
    }
    if (stage_ != Stage::Parts) {
        if (!last_->Active()) {
            result.read = last_->Tick(now).read;  // what it wrote after its end
            if (stage_ == Stage::Join && out_of_room_) {
                result.ended = JoinOutOfRoom(now);
            }
            return result;
        }
        result = last_->Tick(now);
        if (!last_->Active()) {
            // The join needs room for the output beside the parts; one converter, for the
            // output alone.
            if (stage_ == Stage::Join && last_->OutOfRoom()) {
                out_of_room_ = true;
                result.ended = JoinOutOfRoom(now);
                return result;
            }
            RemoveParts();
            log_.Finish(setup_.parts.size() + 1);
            result.ended = true;
        }
        return result;
    }
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        if (!parts_[i] || !parts_[i]->Active()) {
            continue;
        }
        ConversionJob& part = *parts_[i];
        const TickResult ticked = part.Tick(now);
        result.read = result.read || ticked.read;
        result.progress = result.progress || ticked.progress;
        if (part.Active()) {
            continue;
        }
        if (checking_[i]) {
            PartChecked(i, now);
            result.progress = true;
            continue;
        }
        log_.Finish(i);
        if (GivingUp()) {
            continue;
        }
        if (part.Outcome() == JobOutcome::Written) {
            // Short of its range, it would leave a gap or a repeat at its seam: the parts still
            // running are not waited for, and the rest are not started.
            const std::optional<double> reaches = setup_.parts[i].reaches;
            if (reaches && !ReachedItsRange(part, *reaches, setup_.frame)) {
                short_part_ = true;
                EndParts();
            } else {
                NoteEnded(i);
            }
            continue;
        }
        // A part that found the disk full leaves the file to one converter, which needs room
        // for the output alone; any other failure of a part is the file's. The others are not
        // waited for.
        if (part.OutOfRoom()) {
            out_of_room_ = true;
        } else {
            failed_ = &part;
        }
        EndParts();
    }
    // A paused file starts no converter: the next parts, the join (or the whole file) wait
    // until it is resumed.
    if (!paused_) {
        StartPending(now);
    }
    const bool active = std::any_of(parts_.begin(), parts_.end(),
                                    [](const auto& part) { return part && part->Active(); });
    if (!active && !(paused_ && !failed_ && !stopping_)) {
        PartsEnded(now);
        result.ended = !Active();
        result.progress = true;
    }
    return result;
}

void PartedConversion::PartsEnded(Clock::time_point now) {
    const std::size_t join_section = setup_.parts.size();
    FinishUnstarted();
    if (failed_ || stopping_) {
        if (!failed_) {
            // One line for the file, whether its parts were still running or had all been
            // written when Stop came: nothing of it is kept.
            log_.Add(join_section, {true, Words::tr("Conversion stopped.")});
            stopped_ = true;
        }
        if (setup_.join.request.file) {
            setup_.join.request.file->Remove();
        }
        RemoveParts();
        log_.Finish(join_section);
        log_.Finish(join_section + 1);
        stage_ = Stage::Ended;
        return;
    }
    if (out_of_room_) {
        AsOne(Words::tr("The disk has no room for the parts: the file is converted as one."), now);
        return;
    }
    if (short_part_ || !WriteList()) {
        AsOne(Words::tr("The parts do not meet exactly: the file is converted as one."), now);
        return;
    }
    StartLast(setup_.join, join_section, Stage::Join, now);
}

// A part that ended where its range asks is flushed to the disk, then noted in the journal:
// a crash from here on keeps it for the next start.
void PartedConversion::NoteEnded(std::size_t part) {
    const PartsSetup::Piece& piece = setup_.parts[part];
    if (!setup_.note_parts || !piece.video || part + 1 >= setup_.own_files.size() ||
        part >= setup_.journal.ranges.size()) {
        return;
    }
    const std::shared_ptr<OutputFile>& file = setup_.own_files[part + 1];
    const std::optional<double> reached = parts_[part]->Progress().Position();
    if (!reached || !file->Flush()) {
        return;
    }
    const std::optional<EntryStamp> stamp = file->Stamp();
    if (!stamp) {
        return;
    }
    const auto& [first, end] = setup_.journal.ranges[part];
    const long long frames = end ? *end - first : std::llround(*reached / setup_.frame);
    setup_.journal.ended.push_back({part, parts_[part]->Output(), *stamp, frames, *reached});
    setup_.note_parts(setup_.journal);
}

// A kept part whose check found it whole counts as converted; any other is converted again
// at once, ahead of the parts waiting their turn (or once the file is resumed).
void PartedConversion::PartChecked(std::size_t part, Clock::time_point now) {
    checking_[part] = false;
    if (whole_[part] && *whole_[part]) {
        kept_[part] = true;
        log_.Finish(part);
        return;
    }
    std::erase_if(setup_.journal.ended,
                  [part](const EndedPart& ended) { return ended.index == part; });
    if (setup_.note_parts) {
        setup_.note_parts(setup_.journal);
    }
    *whole_[part] = false;
    setup_.parts[part].kept.reset();
    parts_[part].reset();
    if (!GivingUp() && !paused_) {
        StartPiece(part, now);
    }
}

// Going on from an interrupted run, the list names each part kept or converted now.
bool PartedConversion::WriteList() {
    if (!setup_.list_layout) {
        return true;
    }
    std::size_t kept = 0;
    std::vector<std::string> names;
    for (std::size_t i = 0; i < setup_.listed.size(); ++i) {
        const bool is_kept = i < kept_.size() && kept_[i];
        kept += is_kept;
        names.push_back(is_kept ? setup_.listed_kept[i] : setup_.listed[i]);
    }
    const std::size_t join_section = setup_.parts.size();
    log_.Add(join_section,
             {true, Words::tr("Parts kept from the interrupted run: %1 of %2.",
                              {std::to_string(kept), std::to_string(setup_.listed.size())})});
    return !setup_.own_files.empty() &&
           setup_.own_files.front()->Write(ConcatList(names, *setup_.list_layout));
}

// The join left the reserved output to one converter: it starts once the file is not paused;
// Stop ends the file here. True when the file has ended.
bool PartedConversion::JoinOutOfRoom(Clock::time_point now) {
    const std::size_t join_section = setup_.parts.size();
    if (stopping_) {
        setup_.whole.request.file->Remove();
        RemoveParts();
        log_.Add(join_section, {true, Words::tr("Conversion stopped.")});
        log_.Finish(join_section);
        log_.Finish(join_section + 1);
        stopped_ = true;
        stage_ = Stage::Ended;
        return true;
    }
    if (paused_) {
        return false;
    }
    AsOne(Words::tr("The disk has no room for the parts: the file is converted as one."), now);
    return !Active();
}

// The parts are given up, their room freed, and one converter converts the file from its start.
void PartedConversion::AsOne(const std::string& why, Clock::time_point now) {
    const std::size_t join_section = setup_.parts.size();
    RemoveParts();
    log_.Add(join_section, {true, why});
    log_.Finish(join_section);
    StartLast(setup_.whole, join_section + 1, Stage::Whole, now);
}

void PartedConversion::EndParts() {
    for (std::unique_ptr<ConversionJob>& part : parts_) {
        if (part) {
            part->StopUnsaid();
        }
    }
}

void PartedConversion::StartLast(PartsSetup::Piece& piece, std::size_t section, Stage stage,
                                 Clock::time_point now) {
    if (!piece.header.empty()) {
        log_.Add(section, {true, piece.header});
    }
    last_ = MakeJob(section);
    stage_ = stage;
    if (!last_->Start(std::move(piece.request), now)) {
        RemoveParts();
        log_.Finish(section);
    }
}

// Let go of as well: a removed file held open keeps its room on the disk, which the file as
// one needs, and the user's disk would stay that much fuller until the next Convert.
void PartedConversion::RemoveParts() {
    for (const std::shared_ptr<OutputFile>& file : setup_.own_files) {
        file->Remove();
    }
    setup_.recorded.Forget();
    setup_.own_files.clear();
    if (setup_.own_folder) {
        setup_.own_folder->Remove();
    }
    setup_.recorded_folder.Forget();
    setup_.kept_held.clear();  // let go first: Windows removes no file held open
    RemoveRecordedFiles(setup_.kept_files);
    setup_.kept_files.clear();
}

void PartedConversion::Stop() {
    stopping_ = true;
    EndParts();  // the file's one line says it was stopped
    if (last_) {
        last_->Stop();
    }
}

// Asks every job of the file, the parts and the join; true when one of them changed.
bool PartedConversion::EveryJob(bool (ConversionJob::*ask)()) {
    bool any = false;
    for (std::unique_ptr<ConversionJob>& part : parts_) {
        any = (part && ((*part).*ask)()) || any;
    }
    if (last_) {
        any = ((*last_).*ask)() || any;
    }
    return any;
}

bool PartedConversion::Pause() {
    const bool any = EveryJob(&ConversionJob::Pause);
    paused_ = paused_ || any;
    return any;
}

bool PartedConversion::Resume() {
    paused_ = false;
    return EveryJob(&ConversionJob::Resume);
}

void PartedConversion::Leave() {
    if (left_) {
        return;
    }
    for (std::unique_ptr<ConversionJob>& part : parts_) {
        if (part) {
            part->Close();  // a running part's file goes with its converter
        }
    }
    if (last_) {
        last_->Close();
    }
    left_ = true;
}

void PartedConversion::Close() {
    if (left_) {
        return;
    }
    for (std::unique_ptr<ConversionJob>& part : parts_) {
        if (part) {
            part->Close();
        }
    }
    if (last_) {
        last_->Close();  // a finished output is left alone
    } else if (setup_.join.request.file) {
        setup_.join.request.file->Remove();
    }
    if (JoinLeftToOne()) {
        setup_.whole.request.file->Remove();
    }
    RemoveParts();
}

bool PartedConversion::LookSoon() const {
    // The join copies what the parts made: a short step, as a listing is. The parts are of
    // one length: once one of the last has ended, the others end within moments, and the join
    // is started as soon as the last has. Before, the next part waits for the tick.
    if (stage_ == Stage::Parts) {
        if (NextToStart()) {
            return false;
        }
        for (std::size_t i = 0; i < parts_.size(); ++i) {
            if (setup_.parts[i].video && !kept_[i] && !checking_[i] && parts_[i] &&
                !parts_[i]->Active()) {
                return true;
            }
        }
        return false;
    }
    return last_ && last_->Active() &&
           (stage_ != Stage::Whole || last_->State() == JobState::Verifying);
}

bool PartedConversion::Active() const {
    switch (stage_) {
        case Stage::Parts:
            return true;
        case Stage::Join:
            return last_->Active() || out_of_room_;
        case Stage::Whole:
            return last_->Active();
        case Stage::Ended:
            return false;
    }
    return false;
}

bool PartedConversion::Due() {
    bool due = last_ && last_->Due();
    for (const std::unique_ptr<ConversionJob>& part : parts_) {
        due = due || (part && part->Due());
    }
    return due;
}

std::size_t PartedConversion::Converters() const {
    std::size_t converters = last_ ? last_->Converters() : 0;
    for (const std::unique_ptr<ConversionJob>& part : parts_) {
        converters += part ? part->Converters() : 0;
    }
    return converters;
}

JobOutcome PartedConversion::Outcome() const {
    if (Active()) {
        return JobOutcome::None;
    }
    if (stopped_) {
        return JobOutcome::Stopped;
    }
    const ConversionJob* lead = LeadJob();
    return lead ? lead->Outcome() : JobOutcome::NoOutput;
}

std::optional<double> PartedConversion::Fraction() const {
    if (last_) {
        const double reached = last_->Progress().Fraction().value_or(0);
        // The whole file's conversion starts the bar again; the join finishes it.
        return stage_ == Stage::Whole ? reached : 1 - kJoinWeight + kJoinWeight * reached;
    }
    double done = 0;
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        if (!parts_[i]) {
            continue;  // not started yet
        }
        const ConversionJob& part = *parts_[i];
        const double share = kept_[i] || part.Outcome() == JobOutcome::Written ? 1.0
                             : checking_[i]                                    ? 0.0
                                            : part.Progress().Fraction().value_or(0);
        done += setup_.parts[i].weight * share;
    }
    return done;
}

double PartedConversion::KeptShare() const {
    double kept = 0;
    for (std::size_t i = 0; i < kept_.size(); ++i) {
        kept += kept_[i] ? setup_.parts[i].weight : 0;
    }
    return kept;
}

const ConversionJob* PartedConversion::LeadJob() const {
    if (last_) {
        return last_.get();
    }
    if (failed_) {
        return failed_;
    }
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        const ConversionJob* part = parts_[i].get();
        if (part && !kept_[i] && !checking_[i] && !part->Active() &&
            part->Outcome() != JobOutcome::Written) {
            return part;
        }
    }
    return parts_.empty() ? nullptr : parts_.front().get();
}

}  // namespace job
