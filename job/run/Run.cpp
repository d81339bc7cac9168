#include "run/Run.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <queue>
#include <variant>

#include "base/FileChecks.h"
#include "base/Words.h"
#include "output/RunRecord.h"
#include "run/PartedConversion.h"
#include "run/QueueWidth.h"

namespace job {

namespace {

// Read once, at the queue's making: a file's listing later says its length, not its size.
std::vector<double> SizesOnDisk(const std::vector<std::string>& inputs) {
    std::vector<double> sizes;
    sizes.reserve(inputs.size());
    for (const std::string& input : inputs) {
        std::error_code error;
        const std::uintmax_t size = FileSizeOf(input, error);
        sizes.push_back(error ? 0.0 : double(size));
    }
    return sizes;
}

}  // namespace

Run::Run(const std::vector<std::string>& inputs, ConversionRequest request, std::size_t width,
         JobFactory make_job, QueueLog::Sink log)
    : queue_(inputs),
      request_(std::move(request)),
      width_(std::max<std::size_t>(1, width)),
      make_job_(std::move(make_job)),
      sink_(log),
      log_(inputs.size(), std::move(log)),
      lengths_(inputs.size()),
      sizes_(SizesOnDisk(inputs)),
      done_(inputs.size(), 0.0),
      written_bytes_(inputs.size(), 0.0) {
    if (ProcessRecord() == nullptr) {
        return;
    }
    journal_.request =
        JournalRequest{request_.direction, request_.format_index, request_.output_folder};
    for (const std::string& input : inputs) {
        journal_.files.push_back({input, IdentityOf(input)});
    }
    ProcessRecord()->Note(journal_, this);
}

void Run::MirrorFolders(std::vector<std::string> subfolders) {
    subfolders_ = std::move(subfolders);
    // A queue that goes on after a crash keeps the same tree.
    if (ProcessRecord() == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < journal_.files.size() && i < subfolders_.size(); ++i) {
        journal_.files[i].subfolder = subfolders_[i];
    }
    ProcessRecord()->Note(journal_, this);
}

Run::~Run() {
    // A queue that ended for good has nothing to go on with.
    if (ProcessRecord() != nullptr) {
        ProcessRecord()->EndWork(this);
    }
}

Run::Run(const std::string& input, JobRequest request, JobFactory make_job, QueueLog::Sink log)
    : queue_(std::vector<std::string>{input}),
      one_request_(std::move(request)),
      one_file_(true),
      make_job_(std::move(make_job)),
      sink_(log),
      log_(1, std::move(log)),
      lengths_(1),
      sizes_(1, 0.0),
      done_(1, 0.0),
      written_bytes_(1, 0.0) {}

void Run::JournalAs(const ConversionRequest& request) {
    if (!OneFile() || started_ || ProcessRecord() == nullptr) {
        return;
    }
    journal_.request =
        JournalRequest{request.direction, request.format_index, request.output_folder};
    journal_.files = {{queue_.Files()[0].input, IdentityOf(queue_.Files()[0].input)}};
    ProcessRecord()->Note(journal_, this);
}

void Run::ListTogether(ProcessFactory make_process) {
    if (OneFile() || !request_.look_first || started_) {
        return;
    }
    std::vector<std::string> inputs;
    for (const QueuedFile& file : queue_.Files()) {
        inputs.push_back(file.input);
    }
    ahead_ = std::make_unique<ListingsAhead>(std::move(inputs), request_.app_folder, make_process);
    checks_ = std::make_unique<OutputChecks>(request_.app_folder, std::move(make_process));
}

bool Run::Start(Clock::time_point now) {
    started_ = true;
    time_.Start(now);
    if (!OneFile()) {
        // The outputs an interrupted run did not get to check are checked together, ahead of
        // their turns.
        for (std::size_t i = 0; i < rechecks_.size(); ++i) {
            if (!AwaitsRecheck(i)) {
                continue;
            }
            if (checks_) {
                checks_->Add(i, rechecks_[i]->output, nullptr, now);
            } else {
                rechecks_[i]->checked = std::optional<MediaInfo>();  // nothing to check it with
            }
        }
        if (ahead_) {
            ahead_->Tick(0,
                         paused_);  // the first files are listed while the window shows the start
        }
        return true;
    }
    next_ = 1;
    std::unique_ptr<ConversionJob> job = MakeJob(0);
    Turn turn{0, nullptr, job.get()};
    turn.work = std::move(job);
    last_started_ = turn.work.get();
    const bool started = turn.job->Start(std::move(*one_request_), now);
    one_request_.reset();
    running_.push_back(std::move(turn));
    if (!started) {
        Ended(running_.back());
        running_.clear();
    }
    return started;
}

// One file's log is the run's, also after its end; a queue's file writes its own section.
QueueLog::Sink Run::SectionSink(std::size_t index) {
    if (OneFile()) {
        return [this](const QueueLog::Entry& entry) { sink_(entry); };
    }
    return [this, index](const QueueLog::Entry& entry) { log_.Add(index, entry); };
}

std::unique_ptr<ConversionJob> Run::MakeJob(std::size_t index) {
    std::unique_ptr<ConversionJob> job = make_job_();
    job->ForwardLog([sink = SectionSink(index)](bool own_line, std::string_view text) {
        sink({own_line, std::string(text)});
    });
    // Running side by side, the jobs share one tick's read budget.
    job->ShareTickBudget(width_);
    return job;
}

// The seconds still to convert of every file but index, running or waiting; a file not listed
// yet is taken to be as long as the listed ones are on average, index's own length counted.
double Run::SecondsLeftBeside(std::size_t index, double seconds) const {
    double known = seconds;
    std::size_t listed = 1;
    for (std::size_t i = 0; i < lengths_.size(); ++i) {
        if (i != index && lengths_[i] && *lengths_[i] > 0) {
            known += *lengths_[i];
            ++listed;
        }
    }
    const double usual = known / double(listed);
    double left = 0;
    for (std::size_t i = 0; i < lengths_.size(); ++i) {
        if (i != index && queue_.Files()[i].outcome == FileOutcome::Waiting) {
            const double length = lengths_[i] && *lengths_[i] > 0 ? *lengths_[i] : usual;
            left += length * (1 - std::clamp(done_[i], 0.0, 1.0));
        }
    }
    return left;
}

void Run::Line(std::size_t index, const std::string& line) {
    log_.Add(index, {true, line});
}

ConversionJob* Run::RunningJob(std::size_t index) {
    for (Turn& running : running_) {
        if (running.index == index) {
            return running.job;
        }
    }
    return nullptr;
}

// The finished outputs that wait for the run's check are handed to it, and what it found is
// handed back; a job whose check ended is recorded by the tick's own loop over the jobs.
void Run::TickChecks(Clock::time_point now) {
    // Outputs are gathered while conversions run or are still to come; at the end, at once,
    // and so while the next turn waits for one.
    bool converting = !stopped_ && next_ < queue_.Size() && !AwaitsRecheck(next_);
    for (Turn& running : running_) {
        if (running.job && running.job->AwaitingCheck() && !checks_->Has(running.index)) {
            checks_->Add(running.index, running.job->Output(), running.job->OutputFileHeld(), now);
        }
        converting = converting || running.work->Converters() > 0;
    }
    const std::vector<OutputChecks::Result> results =
        checks_->Tick(now, converting, paused_, [this](std::size_t index) {
            const ConversionJob* job = RunningJob(index);
            return (job && job->AwaitingCheck()) || AwaitsRecheck(index);
        });
    for (const OutputChecks::Result& result : results) {
        if (ConversionJob* job = RunningJob(result.file)) {
            job->Checked(result.written);
        } else if (AwaitsRecheck(result.file)) {
            rechecks_[result.file]->checked = result.written;
        }
    }
}

bool Run::AwaitsRecheck(std::size_t index) const {
    return !stopped_ && index >= next_ && index < rechecks_.size() && rechecks_[index] &&
           !rechecks_[index]->checked;
}

bool Run::KeptAt(std::size_t index) const {
    return index < kept_.size() && kept_[index] && !kept_[index]->output.empty();
}

// The turn of an output checked now: kept as a finished file is when its check passes and it
// is still the very file written; removed, while it is, when it does not open; converted
// again either way, saying why.
Run::Recheck Run::TakeRecheck(std::size_t index) {
    if (index >= rechecks_.size() || !rechecks_[index]) {
        return Recheck::None;
    }
    const RecheckedOutput kept = *rechecks_[index];
    if (!kept.checked) {
        return Recheck::Waiting;
    }
    const std::optional<MediaInfo> listed = *kept.checked;
    const std::optional<EntryStamp> there = EntryStampOf(kept.output);
    const bool same = there && kept.written && *there == *kept.written;
    if (same && (!listed || (listed->readable && !listed->streams.empty()))) {
        next_ = index + 1;
        Line(index, QueueHeaderLine(index, queue_.Size(), queue_.Files()[index].input));
        if (!listed) {
            Line(index,
                 Words::tr("The output could not be checked: the converter did not start again."));
        }
        const std::string line = Words::tr("Kept from the interrupted run: %1", {kept.output});
        Line(index, line);
        last_written_ = kept.output;
        rechecks_[index].reset();
        // Kept as the files kept at once are: none of this run's time went into it.
        kept_.resize(queue_.Size());
        kept_[index] = KeptOutput{kept.output, line};
        Decide(index, FileOutcome::Written);
        return Recheck::Kept;
    }
    std::string why;
    if (same) {
        const EntryStamp written = *kept.written;
        RemoveEntryIf(kept.output, [&written](const EntryStamp& now) { return now == written; });
        why = Words::tr("The converted file does not open: it is converted again.");
    } else if (!EntryExists(kept.output)) {
        why = Words::tr("The converted file is gone: it is converted again.");
    } else {
        why = Words::tr(
            "The file at the converted file's name is not the one written then: it is left "
            "as it is, and the input is converted again into the next free name.");
    }
    rechecks_[index].reset();
    kept_.resize(queue_.Size());
    kept_[index] = KeptOutput{{}, std::move(why)};
    return Recheck::Convert;
}

// The file's turn: its header line, then its checks, its name and its converter, each in the
// file's own section. A turn whose listing is still being made waits for it.
void Run::Keep(std::size_t index, std::string output, std::string line) {
    if (OneFile() || started_ || index >= queue_.Size()) {
        return;
    }
    kept_.resize(queue_.Size());
    kept_[index] = KeptOutput{std::move(output), std::move(line)};
}

void Run::Explain(std::size_t index, std::string line) {
    if (OneFile() || started_ || index >= queue_.Size()) {
        return;
    }
    kept_.resize(queue_.Size());
    kept_[index] = KeptOutput{{}, std::move(line)};
}

void Run::GoOnFrom(const std::vector<ResumeStep>& plan) {
    if (started_) {
        return;
    }
    const bool journaled = journal_.request && ProcessRecord() != nullptr;
    for (std::size_t i = 0; i < plan.size() && i < queue_.Size(); ++i) {
        if (plan[i].parts && !OneFile()) {
            // Its parts are this run's from now on: a crash before its turn keeps them again.
            resumed_.resize(queue_.Size());
            resumed_records_.resize(queue_.Size());
            resumed_[i] = std::make_shared<const ResumedParts>(*plan[i].parts);
            resumed_records_[i] = RecordedFiles::Taken(plan[i].parts->files);
            if (i < journal_.files.size() && ProcessRecord() != nullptr) {
                journal_.files[i].parts = plan[i].parts->parts;
                ProcessRecord()->Note(journal_, this);
            }
        }
        if (plan[i].kept) {
            Keep(i, plan[i].output,
                 Words::tr("Kept from the interrupted run: %1", {plan[i].output}));
        } else if (plan[i].check) {
            rechecks_.resize(queue_.Size());
            rechecks_[i] = RecheckedOutput{plan[i].output, plan[i].written, std::nullopt};
        } else if (!plan[i].why.empty()) {
            Explain(i, plan[i].why);
        }
        // A kill before their turns leaves them as the interrupted run had them, not waiting.
        if (journaled && i < journal_.files.size() && (plan[i].kept || plan[i].check)) {
            JournalFile& file = journal_.files[i];
            file.outcome = plan[i].kept ? JournalOutcome::Converted : JournalOutcome::Checking;
            file.output = plan[i].output;
            file.output_made = plan[i].written;
            file.output_size =
                plan[i].written ? std::optional(plan[i].written->size) : std::nullopt;
        }
    }
    if (journaled) {
        ProcessRecord()->Note(journal_, this);
    }
}

// The output's name is reserved: a kill from now on leaves the file the converter writes,
// which the next start removes while it is still this very file.
void Run::NoteWriting(std::size_t index, const std::string& output,
                      const std::optional<EntryStamp>& reserved) {
    if (!journal_.request || index >= journal_.files.size() || ProcessRecord() == nullptr ||
        !reserved) {
        return;
    }
    JournalFile& file = journal_.files[index];
    file.outcome = JournalOutcome::Writing;
    file.output = output;
    file.output_made = reserved;
    ProcessRecord()->Note(journal_, this);
}

// The converter has ended and the output waits for its check: a kill from now on leaves a
// whole file, which the next start checks rather than converts again.
void Run::NoteChecking(const Turn& turn) {
    if (!journal_.request || !turn.job || turn.job->State() != JobState::Verifying ||
        turn.index >= journal_.files.size() || ProcessRecord() == nullptr) {
        return;
    }
    JournalFile& file = journal_.files[turn.index];
    if (file.outcome != JournalOutcome::Writing) {
        return;
    }
    const std::shared_ptr<OutputFile>& held = turn.job->OutputFileHeld();
    // Its data on the disk first: after a power cut, a file noted as checked or converted is
    // whole. Unflushed, it stays noted as being written, and is converted again after a crash.
    if (!(held ? held->Flush() : FlushFileToDisk(turn.job->Output()))) {
        return;
    }
    file.outcome = JournalOutcome::Checking;
    file.output = turn.job->Output();
    file.output_made = held ? held->Stamp() : EntryStampOf(file.output);
    file.output_size = file.output_made ? std::optional(file.output_made->size) : std::nullopt;
    ProcessRecord()->Note(journal_, this);
}

Run::TurnTaken Run::StartNext(Clock::time_point now) {
    const Recheck recheck = TakeRecheck(next_);
    if (recheck == Recheck::Waiting) {
        return TurnTaken::Waiting;
    }
    if (recheck == Recheck::Kept) {
        return TurnTaken::Refused;  // taken at once, without a converter
    }
    if (KeptAt(next_)) {
        const std::size_t index = next_++;
        Line(index, QueueHeaderLine(index, queue_.Size(), queue_.Files()[index].input));
        Line(index, kept_[index]->line);
        last_written_ = kept_[index]->output;
        Decide(index, FileOutcome::Written);
        return TurnTaken::Refused;  // taken at once, without a converter
    }
    MediaInfo listed;
    const ListingsAhead::Answer answer =
        ahead_ ? ahead_->Turn(next_, now, listed) : ListingsAhead::Answer::Own;
    if (answer == ListingsAhead::Answer::Wait) {
        return TurnTaken::Waiting;
    }
    const std::size_t index = next_++;
    ConversionRequest request = request_;
    request.input = queue_.Files()[index].input;
    if (index < resumed_.size()) {
        request.resumed = resumed_[index];
    }
    // Decided once the file's length is listed, from what is left beside it then.
    if (request.parts_width > 1) {
        request.parts_width_for = [this, index](double seconds) {
            return QueuePartsWidth(request_.parts_width, seconds,
                                   SecondsLeftBeside(index, seconds));
        };
    }
    Line(index, QueueHeaderLine(index, queue_.Size(), request.input));
    if (index < kept_.size() && kept_[index]) {
        Line(index, kept_[index]->line);  // why it is converted again
    }
    const auto refuse = [&](const std::string& line, FileOutcome outcome, std::string reason = {}) {
        Line(index, line);
        Decide(index, outcome, std::move(reason));
        return TurnTaken::Refused;
    };
    if (!FileExists(request.input)) {
        return refuse(Words::tr("The input video file not exists."), FileOutcome::Refused);
    }
    if (!IsRegularFile(request.input)) {
        return refuse(Words::tr(kNotRegularMessage), FileOutcome::Refused,
                      Words::tr("not a regular file"));
    }
    if (!request.output_folder.empty() && index < subfolders_.size() &&
        !subfolders_[index].empty()) {
        const MirroredFolder made = MakeMirroredFolder(request.output_folder, subfolders_[index]);
        if (made.refused) {
            return refuse(MirroredFolderRefusal(made), FileOutcome::Refused,
                          Words::tr("its output folder cannot be made"));
        }
        request.output_folder = made.folder;
        request.output_held = made.held;
    }
    ChosenName name = ChooseOutputName(request);
    if (name.outcome != NamingOutcome::Found) {
        return refuse(name.outcome == NamingOutcome::NameRefused ? NameRefusedText(name)
                                                                 : Words::tr(kNoFreeNameLine),
                      FileOutcome::Refused);
    }
    NoteWriting(index, name.output, name.file ? name.file->Stamp() : std::nullopt);
    JobRequest job_request = MakeJobRequest(request, name.output, std::move(name.file));
    if (answer == ListingsAhead::Answer::Listed) {
        // Known now, so that a file started next in the same tick counts this one's length.
        if (listed.duration && *listed.duration > 0) {
            lengths_[index] = listed.duration;
        }
        if (auto* list_first = std::get_if<ListFirst>(&job_request.start)) {
            job_request.start = ListedAhead{std::move(listed), std::move(list_first->plan)};
        }
    }
    if (checks_ && std::holds_alternative<OwnCheck>(job_request.check)) {
        job_request.check = RunsCheck{};
    }
    std::unique_ptr<ConversionJob> job = MakeJob(index);
    Turn turn{index, nullptr, job.get()};
    turn.work = std::move(job);
    last_started_ = turn.work.get();
    if (!turn.job->Start(std::move(job_request), now)) {
        Ended(turn);  // "Can't start convert process.", and the queue goes on
        return TurnTaken::Refused;
    }
    HandOn(turn, now);  // parts chosen by its listing made ahead
    if (!turn.work->Active()) {
        Ended(turn);  // refused by its listing made ahead
        return TurnTaken::Refused;
    }
    running_.push_back(std::move(turn));
    return TurnTaken::Started;
}

// A job whose listing chose parts hands its file on: the parts run in the turn's place of it.
void Run::HandOn(Turn& turn, Clock::time_point now) {
    std::shared_ptr<PartsSetup> setup = turn.work->TakeParts();
    if (!setup) {
        return;
    }
    if (journal_.request && ProcessRecord() != nullptr) {
        setup->note_parts = [this, index = turn.index](const JournalParts& parts) {
            NoteParts(index, parts);
        };
    }
    auto parts =
        std::make_unique<PartedConversion>(std::move(*setup), make_job_, SectionSink(turn.index));
    if (!parts->GoesOn()) {
        SayResumedUnused(turn.index);
    }
    PartedConversion& started = *parts;
    const bool latest = last_started_ == turn.work.get();
    turn.work = std::move(parts);
    turn.job = nullptr;
    if (latest) {
        last_started_ = turn.work.get();
    }
    started.Start(now);  // one that could not start has ended: the tick decides the file
}

// The work that speaks for the latest file to start is kept for its outcome and its share.
void Run::Ended(Turn& turn) {
    const FileWork& work = *turn.work;
    const ConversionJob* lead = work.LeadJob();
    const std::string reason = lead ? lead->Reason() : std::string();
    switch (work.Outcome()) {
        case JobOutcome::Written:
        case JobOutcome::Short:
            last_written_ = lead->Output();
            if (turn.index < written_bytes_.size()) {
                std::error_code error;
                const std::uintmax_t size = FileSizeOf(lead->Output(), error);
                written_bytes_[turn.index] = error ? 0.0 : double(size);
            }
            Decide(turn.index, FileOutcome::Written);
            break;
        case JobOutcome::Failed:
            Decide(turn.index, FileOutcome::Failed, reason);
            break;
        case JobOutcome::CannotStart:
            if (!OneFile()) {
                Line(turn.index, Words::tr("Can't start convert process."));
            }
            Decide(turn.index, FileOutcome::Failed);
            break;
        case JobOutcome::Refused:
            if (!OneFile()) {
                Line(turn.index, reason);
            }
            Decide(turn.index, FileOutcome::Refused, reason);
            break;
        case JobOutcome::Stopped:
            Decide(turn.index, FileOutcome::Stopped);
            break;
        case JobOutcome::NoOutput:
        case JobOutcome::None:
            Decide(turn.index, FileOutcome::NoOutput);
            break;
    }
    if (OneFile() && ProcessRecord() != nullptr) {
        ProcessRecord()->EndWork(this);  // one file's run has ended for good
    }
    if (turn.work.get() == last_started_) {
        last_ended_ = std::move(turn.work);
    }
    turn.work.reset();
    turn.job = nullptr;
}

void Run::NoteParts(std::size_t index, const JournalParts& parts) {
    if (!journal_.request || index >= journal_.files.size() || ProcessRecord() == nullptr) {
        return;
    }
    journal_.files[index].parts = parts;
    ProcessRecord()->Note(journal_, this);
}

void Run::SayResumedUnused(std::size_t index) {
    if (index >= resumed_.size() || !resumed_[index] || resumed_said_.contains(index)) {
        return;
    }
    resumed_said_.insert(index);
    Line(index, Words::tr("The parts kept from the interrupted run do not fit the file now: it is "
                          "converted from the start."));
}

void Run::DropResumed(std::size_t index) {
    if (left_ || index >= resumed_.size() || !resumed_[index]) {
        return;
    }
    RemoveRecordedFiles(resumed_[index]->files);
    resumed_records_[index].Forget();
    resumed_[index].reset();
}

// Where every file's outcome is decided: at its turn, at its work's end, or given up by Stop.
void Run::Decide(std::size_t index, FileOutcome outcome, std::string reason) {
    queue_.RecordAt(index, outcome, std::move(reason));
    DropResumed(index);
    if (journal_.request && index < journal_.files.size() && ProcessRecord() != nullptr) {
        JournalFile& file = journal_.files[index];
        if (outcome == FileOutcome::Written) {
            file.outcome = JournalOutcome::Converted;
            file.output = last_written_;
            FlushFileToDisk(file.output);  // already, where its check was noted; else now
            std::error_code error;
            const std::uintmax_t size = FileSizeOf(file.output, error);
            file.output_size = error ? std::nullopt : std::optional(size);
            file.output_made = EntryStampOf(file.output);
        } else if (outcome != FileOutcome::NotStarted) {
            // Its job removed what it wrote, or left it to the user: nothing of it is the run's.
            // (A file given up before its turn stays as the journal had it: kept, say.)
            file.outcome = outcome == FileOutcome::Failed    ? JournalOutcome::Failed
                           : outcome == FileOutcome::Refused ? JournalOutcome::Refused
                                                             : JournalOutcome::Waiting;
            file.output.clear();
            file.output_size.reset();
            file.output_made.reset();
        }
        if (outcome != FileOutcome::Waiting) {
            file.parts.reset();  // its parts are gone with its end
        }
        ProcessRecord()->Note(journal_, this);
    }
    if (outcome != FileOutcome::NotStarted) {
        done_[index] = 1;  // a file given up adds nothing to the share done
    }
    log_.Finish(index);
}

// A queue's end is its summary line, once every file's section is written.
void Run::EndIfDone() {
    if (OneFile() || summarized_ || Running()) {
        return;
    }
    summarized_ = true;
    if (ProcessRecord() != nullptr) {
        ProcessRecord()->EndWork(this);
    }
    if (sink_) {
        sink_({true, QueueSummaryLine(queue_.Files())});
    }
}

Run::Step Run::Tick(Clock::time_point now, std::size_t max_refusals) {
    Step step;
    if (!started_) {
        return step;
    }
    if (!Running()) {
        // What one file's converter writes after its job has ended still reaches the log.
        if (OneFile() && last_ended_) {
            step.read = last_ended_->Tick(now).read;
        }
        return step;
    }
    const bool was_running = Running();
    const double seconds = time_.Seconds(now);
    for (const Turn& running : running_) {
        converter_seconds_ += (seconds - ticked_seconds_) * double(running.work->Converters());
    }
    ticked_seconds_ = seconds;
    if (ahead_) {
        ahead_->Tick(next_, paused_);
        // The files listed ahead weigh their lengths before their turns.
        for (std::size_t i = next_; i < queue_.Size() && i < next_ + ListingsAhead::kAhead; ++i) {
            const std::optional<double> length = ahead_->Length(i);
            if (!lengths_[i] && length && *length > 0) {
                lengths_[i] = length;
            }
        }
    }
    if (checks_) {
        TickChecks(now);
    }
    for (Turn& running : running_) {
        const FileWork::TickResult result = running.work->Tick(now);
        NoteChecking(running);
        step.read = step.read || result.read;
        step.progress = step.progress || result.progress;
        if (const std::optional<double> length = running.work->Length()) {
            lengths_[running.index] = length;
        }
        if (const std::optional<double> fraction = running.work->Fraction()) {
            done_[running.index] = *fraction;
        }
        if (const double kept = running.work->KeptShare(); kept > 0) {
            kept_parts_.resize(queue_.Size());
            kept_parts_[running.index] = kept;
        }
        if (running.job && running.job->State() == JobState::Running) {
            SayResumedUnused(running.index);  // one converter from its start
        }
        if (running.job && running.job->State() == JobState::HandedOn) {
            HandOn(running, now);
            step.progress = true;
        }
        if (!running.work->Active()) {
            Ended(running);
            ++step.finished;
        }
    }
    std::erase_if(running_, [](const Turn& running) { return !running.work; });
    if (checks_) {
        TickChecks(now);  // the outputs just finished join the check
    }
    // A file whose converter has ended and that is only being opened once more keeps no core
    // busy for long: the next file starts beside it.
    std::size_t converting = 0;
    for (const Turn& running : running_) {
        converting += running.work->Converters();
    }
    while (!stopped_ && !paused_ && converting < width_ && next_ < queue_.Size() &&
           step.refused < max_refusals) {
        const TurnTaken taken = StartNext(now);
        if (taken == TurnTaken::Waiting) {
            break;
        }
        if (taken == TurnTaken::Started) {
            ++step.started;
            ++converting;
        } else {
            ++step.refused;
        }
    }
    if (ahead_ && !stopped_) {
        ahead_->Tick(next_, paused_);  // the next listing starts once the turns have taken theirs
    }
    EndIfDone();
    if (!OneFile()) {
        step.progress = Running();  // the whole queue's time left moves with every tick
    }
    step.ended = was_running && !Running();
    return step;
}

bool Run::Running() const {
    return !running_.empty() || (started_ && next_ < queue_.Size());
}

bool Run::InParts() const {
    return dynamic_cast<const PartedConversion*>(last_started_) != nullptr;
}

bool Run::Stop() {
    stopped_ = true;
    // Stopped is not paused: a finished file still gets the check that it waits for.
    if (paused_) {
        paused_ = false;
        if (checks_) {
            checks_->Resume();
        }
    }
    for (Turn& running : running_) {
        running.work->Stop();
    }
    if (ahead_) {
        ahead_->Stop();
    }
    // The files not started yet are given up at once (no section: the summary names them as
    // not started); the running ones end on later ticks.
    for (std::size_t i = next_; i < queue_.Size(); ++i) {
        Decide(i, FileOutcome::NotStarted);
    }
    next_ = queue_.Size();
    const bool ended = running_.empty() && !summarized_;
    EndIfDone();
    return ended;
}

void Run::Close() {
    if (left_) {
        return;
    }

    for (Turn& running : running_) {
        running.work->Close();
    }
    if (last_ended_) {
        last_ended_->Close();  // an ended work leaves its finished output alone
    }
    if (ahead_) {
        ahead_->Stop();
    }
    if (checks_) {
        checks_->Close();
    }
    // After the works' own Close: a file in parts lets its kept parts go first.
    for (std::size_t i = 0; i < resumed_.size(); ++i) {
        DropResumed(i);
    }
}

void Run::Leave() {
    if (left_ || !Running()) {
        return;  // nothing to go on with: the record goes as at any other end
    }
    for (Turn& running : running_) {
        running.work->Leave();
    }
    if (ahead_) {
        ahead_->Stop();
    }
    if (checks_) {
        checks_->Close();
    }
    left_ = true;
    LeaveRunRecord();
}

bool Run::Pause(Clock::time_point now) {
    if (paused_ || running_.empty()) {
        return false;
    }
    bool any = false;
    for (Turn& running : running_) {
        any = running.work->Pause() || any;
    }
    paused_ = any;
    if (any) {
        time_.Pause(now);
        if (ahead_) {
            ahead_->Suspend();
        }
        if (checks_) {
            checks_->Suspend();
        }
    }
    return any;
}

bool Run::Resume(Clock::time_point now) {
    if (!paused_) {
        return false;
    }
    for (Turn& running : running_) {
        running.work->Resume();
    }
    if (ahead_) {
        ahead_->Resume();
    }
    if (checks_) {
        checks_->Resume();
    }
    paused_ = false;
    time_.Resume(now);
    return true;
}

bool Run::LookSoon() const {
    if ((ahead_ && ahead_->Running()) || (checks_ && checks_->Running())) {
        return true;
    }
    return std::any_of(running_.begin(), running_.end(),
                       [](const Turn& running) { return running.work->LookSoon(); });
}

bool Run::Due() {
    if ((ahead_ && ahead_->Due()) || (checks_ && checks_->Due())) {
        return true;
    }
    return std::any_of(running_.begin(), running_.end(),
                       [](Turn& running) { return running.work->Due(); });
}

std::vector<std::size_t> Run::RunningFiles() const {
    std::vector<std::size_t> files;
    for (const Turn& running : running_) {
        files.push_back(running.index);
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::size_t Run::AtFile() const {
    std::size_t at = next_;
    for (const Turn& running : running_) {
        if (running.work->Converters() > 0) {
            at = std::min(at, running.index);
        }
    }
    return std::min(at, queue_.Size() - std::min<std::size_t>(1, queue_.Size()));
}

// A file not listed yet weighs its size at the listed files' seconds a byte: a long film weighs
// as one before its listing, where the listed files' average length would make it a clip.
Run::Weighing Run::Weigh() const {
    double listed_seconds = 0;  // of the listed files with a size
    double listed_bytes = 0;
    double lengths = 0;
    std::size_t listed = 0;
    double bytes = 0;
    std::size_t sized = 0;
    double known_bytes = 0;
    std::size_t known_files = 0;
    for (std::size_t i = 0; i < queue_.Size(); ++i) {
        const bool is_listed = lengths_[i] && *lengths_[i] > 0;
        if (is_listed) {
            lengths += *lengths_[i];
            ++listed;
            if (sizes_[i] > 0) {
                listed_seconds += *lengths_[i];
                listed_bytes += sizes_[i];
            }
        }
        if (sizes_[i] > 0) {
            bytes += sizes_[i];
            ++sized;
        }
        // A file given up or kept weighs what it weighs: no listing changes the share by it.
        if (is_listed || queue_.Files()[i].outcome != FileOutcome::Waiting) {
            known_bytes += sizes_[i];
            ++known_files;
        }
    }
    Weighing weighing;
    // A byte weighs 1 while nothing is listed; 0 when the listed files' sizes are not known,
    // as sizes then cannot be set against lengths.
    weighing.seconds_a_byte = listed_bytes > 0 ? listed_seconds / listed_bytes
                              : listed == 0    ? 1.0
                                               : 0.0;
    weighing.usual = listed > 0  ? lengths / double(listed)
                     : sized > 0 ? bytes / double(sized)
                                 : 1.0;
    weighing.known = known_files == queue_.Size() ||
                     (bytes > 0 ? known_bytes / bytes
                                : double(known_files) / double(queue_.Size())) > kKnownBytes;
    return weighing;
}

double Run::Weight(const Weighing& weighing, std::size_t index) const {
    if (lengths_[index] && *lengths_[index] > 0) {
        return *lengths_[index];
    }
    if (sizes_[index] > 0 && weighing.seconds_a_byte > 0) {
        return sizes_[index] * weighing.seconds_a_byte;
    }
    return weighing.usual;
}

std::optional<double> Run::Fraction() const {
    return Fraction(nullptr);
}

std::optional<double> Run::Fraction(double* kept_share) const {
    if (queue_.Empty()) {
        return std::nullopt;
    }
    if (OneFile()) {
        if (kept_share) {
            *kept_share = kept_parts_.empty() ? 0 : kept_parts_[0];
        }
        return last_started_ ? last_started_->Fraction() : std::nullopt;
    }
    const Weighing weighing = Weigh();
    double total = 0;
    double done = 0;
    double kept = 0;
    for (std::size_t i = 0; i < queue_.Size(); ++i) {
        const double weight = Weight(weighing, i);
        total += weight;
        done += weight * std::clamp(done_[i], 0.0, 1.0);
        if (KeptAt(i)) {
            kept += weight;
        } else if (i < kept_parts_.size()) {
            kept += weight * kept_parts_[i];
        }
    }
    if (kept_share) {
        *kept_share = total > 0 ? kept / total : 0;
    }
    return total > 0 ? done / total : 0;
}

// Files kept from an interrupted run took none of this run's time: the rates are of the rest.
std::optional<double> Run::TimeLeft(Clock::time_point now) const {
    double kept = 0;
    const double share = Fraction(&kept).value_or(0);
    const double own = kept < 1 ? std::max(0.0, (share - kept) / (1 - kept)) : 1;
    const std::optional<double> by_share = job::TimeLeft(time_.Seconds(now), own);
    if (OneFile() || !by_share) {
        return by_share;
    }
    // Nothing from a rate of the converters' first moments, nor from weights the next listing
    // may change by half.
    const Weighing weighing = Weigh();
    if (!weighing.known || time_.Seconds(now) < kLeftAfterSeconds) {
        return std::nullopt;
    }
    // The input seconds converted per second of one converter, from the files listed.
    double converted = 0;
    for (std::size_t i = 0; i < queue_.Size(); ++i) {
        const bool was_kept = KeptAt(i);
        if (lengths_[i] && *lengths_[i] > 0) {
            if (!was_kept) {
                const double parts = i < kept_parts_.size() ? kept_parts_[i] : 0.0;
                converted += *lengths_[i] * std::max(0.0, std::clamp(done_[i], 0.0, 1.0) - parts);
            }
        }
    }
    if (!(converted > 0) || !(converter_seconds_ > 0)) {
        return by_share;
    }
    const double rate = converted / converter_seconds_;
    const auto left_of = [&](std::size_t i) {
        return Weight(weighing, i) * (1 - std::clamp(done_[i], 0.0, 1.0)) / rate;
    };
    // Each converter's place is free once its file is done; the waiting files take the place
    // that comes free first, in queue order.
    std::priority_queue<double, std::vector<double>, std::greater<>> free_at;
    // A file whose output is only being checked holds no converter's place: the next file has
    // taken it.
    for (const Turn& running : running_) {
        if (running.work->Converters() == 0) {
            continue;
        }
        const double converters = double(running.work->Converters());
        free_at.push(left_of(running.index) / converters);
    }
    while (free_at.size() < width_) {
        free_at.push(0);
    }
    double end = 0;
    for (std::size_t i = next_; i < queue_.Size(); ++i) {
        if (queue_.Files()[i].outcome != FileOutcome::Waiting) {
            continue;
        }
        const double start = free_at.top();
        free_at.pop();
        free_at.push(start + left_of(i));
    }
    while (!free_at.empty()) {
        end = std::max(end, free_at.top());
        free_at.pop();
    }
    if (!std::isfinite(end) || end > kMaxTimeLeft) {
        return std::nullopt;
    }
    return end;
}

std::optional<double> Run::ExpectedSize(Clock::time_point now) const {
    const std::optional<double> fraction = Fraction();
    if (!fraction || !(*fraction > 0) ||
        (*fraction < kSizeAfterShare && time_.Seconds(now) < kSizeAfterSeconds)) {
        return std::nullopt;
    }
    // Not from a share the next listing may halve.
    const Weighing weighing = Weigh();
    if (!OneFile() && !weighing.known) {
        return std::nullopt;
    }
    const auto weight = [&](std::size_t i) { return Weight(weighing, i); };
    // Bytes for the input converted so far, over the files whose outputs say it.
    double bytes = 0;
    double converted = 0;
    double still = 0;  // the input still to convert
    for (std::size_t i = 0; i < queue_.Size(); ++i) {
        if (queue_.Files()[i].outcome == FileOutcome::Written && i < written_bytes_.size()) {
            bytes += written_bytes_[i];
            converted += weight(i);
        }
    }
    for (const Turn& running : running_) {
        const ConversionJob* job = running.job;
        const double done = std::clamp(done_[running.index], 0.0, 1.0);
        still += weight(running.index) * (1 - done);
        if (!job || running.work.get() != job || !job->OutputFileHeld()) {
            continue;  // in parts: its output is written at the join
        }
        std::error_code error;
        const std::uintmax_t size = job->OutputFileHeld()->Size(error);
        if (!error) {
            bytes += double(size);
            converted += weight(running.index) * done;
        }
    }
    for (std::size_t i = next_; i < queue_.Size(); ++i) {
        if (queue_.Files()[i].outcome == FileOutcome::Waiting) {
            still += weight(i);
        }
    }
    if (!(converted > 0) || !(bytes > 0)) {
        return std::nullopt;
    }
    return bytes + bytes / converted * still;
}

}  // namespace job
