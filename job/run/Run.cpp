#include "run/Run.h"

#include <algorithm>

#include "base/FileChecks.h"
#include "base/Words.h"

namespace job {

Run::Run(const std::vector<std::string>& inputs, ConversionRequest request, std::size_t width,
         JobFactory make_job, QueueLog::Sink log)
    : queue_(inputs),
      request_(std::move(request)),
      width_(std::max<std::size_t>(1, width)),
      make_job_(std::move(make_job)),
      sink_(log),
      log_(inputs.size(), std::move(log)),
      lengths_(inputs.size()),
      done_(inputs.size(), 0.0) {}

Run::Run(const std::string& input, JobRequest request, JobFactory make_job, QueueLog::Sink log)
    : queue_(std::vector<std::string>{input}),
      one_request_(std::move(request)),
      one_file_(true),
      make_job_(std::move(make_job)),
      sink_(log),
      log_(1, std::move(log)),
      lengths_(1),
      done_(1, 0.0) {}

void Run::ListTogether(ConversionJob::ProcessFactory make_process) {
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
        if (ahead_) {
            ahead_->Tick(0);  // the first files are listed while the window shows the start
        }
        return true;
    }
    next_ = 1;
    std::unique_ptr<ConversionJob> job = MakeJob(0);
    latest_ = job.get();
    const bool started = job->Start(std::move(*one_request_), now);
    one_request_.reset();
    running_.push_back({0, std::move(job)});
    if (!started) {
        Ended(running_.back());
        running_.clear();
    }
    return started;
}

std::unique_ptr<ConversionJob> Run::MakeJob(std::size_t index) {
    std::unique_ptr<ConversionJob> job = make_job_();
    if (OneFile()) {
        // Its log is the run's, also after its end.
        job->ForwardLog([this](bool own_line, std::string_view text) {
            sink_({own_line, std::string(text)});
        });
    } else {
        job->ForwardLog([this, index](bool own_line, std::string_view text) {
            log_.Add(index, {own_line, std::string(text)});
        });
    }
    // Running side by side, the jobs share one tick's read budget.
    job->SetTickBudget(std::max<std::size_t>(4096, ConversionJob::kTickReadBudget / width_),
                       std::max<std::size_t>(64, ConversionJob::kTickLineBudget / width_));
    return job;
}

void Run::Line(std::size_t index, const std::string& line) {
    log_.Add(index, {true, line});
}

ConversionJob* Run::RunningJob(std::size_t index) {
    for (Turn& running : running_) {
        if (running.index == index) {
            return running.job.get();
        }
    }
    return nullptr;
}

// The finished outputs that wait for the run's check are handed to it, and what it found is
// handed back; a job whose check ended is recorded by the tick's own loop over the jobs.
void Run::TickChecks(Clock::time_point now) {
    // Outputs are gathered while conversions run or are still to come; at the end, at once.
    bool converting = !stopped_ && next_ < queue_.Size();
    for (Turn& running : running_) {
        if (running.job->AwaitingCheck() && !checks_->Has(running.index)) {
            checks_->Add(running.index, running.job->Output(), running.job->OutputDescriptor(),
                         now);
        }
        converting = converting || running.job->State() != JobState::Verifying;
    }
    const std::vector<OutputChecks::Result> results =
        checks_->Tick(now, converting, [this](std::size_t index) {
            const ConversionJob* job = RunningJob(index);
            return job && job->AwaitingCheck();
        });
    for (const OutputChecks::Result& result : results) {
        if (ConversionJob* job = RunningJob(result.file)) {
            job->Checked(result.written);
        }
    }
}

// The file's turn: its header line, then its checks, its name and its converter, each in the
// file's own section. A turn whose listing is still being made waits for it.
Run::TurnTaken Run::StartNext(Clock::time_point now) {
    MediaInfo listed;
    const ListingsAhead::Answer answer =
        ahead_ ? ahead_->Turn(next_, now, listed) : ListingsAhead::Answer::Own;
    if (answer == ListingsAhead::Answer::Wait) {
        return TurnTaken::Waiting;
    }
    const std::size_t index = next_++;
    ConversionRequest request = request_;
    request.input = queue_.Files()[index].input;
    Line(index, QueueHeaderLine(index, queue_.Size(), request.input));
    const auto refuse = [&](const std::string& line, FileOutcome outcome, std::string reason = {}) {
        Line(index, line);
        queue_.RecordAt(index, outcome, std::move(reason));
        done_[index] = 1;
        log_.Finish(index);
        return TurnTaken::Refused;
    };
    if (!FileExists(request.input)) {
        return refuse(Words::tr("The input video file not exists."), FileOutcome::Refused);
    }
    if (!IsRegularFile(request.input)) {
        return refuse(Words::tr(kNotRegularMessage), FileOutcome::Refused,
                      Words::tr("not a regular file"));
    }
    ChosenName name = ChooseOutputName(request);
    if (name.outcome != NamingOutcome::Found) {
        return refuse(name.outcome == NamingOutcome::NameRefused ? NameRefusedText(name)
                                                                 : Words::tr(kNoFreeNameLine),
                      FileOutcome::Refused);
    }
    std::unique_ptr<ConversionJob> job = MakeJob(index);
    latest_ = job.get();
    JobRequest job_request = MakeJobRequest(request, name.output, std::move(name.file));
    if (answer == ListingsAhead::Answer::Listed) {
        job_request.listed = std::move(listed);
    }
    job_request.shared_check = checks_ != nullptr;
    Turn turn{index, std::move(job)};
    if (!turn.job->Start(std::move(job_request), now)) {
        Ended(turn);  // "Can't start convert process.", and the queue goes on
        return TurnTaken::Refused;
    }
    if (!turn.job->Active()) {
        Ended(turn);  // refused by its listing made ahead
        return TurnTaken::Refused;
    }
    running_.push_back(std::move(turn));
    return TurnTaken::Started;
}

void Run::Ended(Turn& turn) {
    Record(turn.index, *turn.job);
    // The latest job to start is kept for its outcome, its reason and its share.
    if (turn.job.get() == latest_) {
        last_ = std::move(turn.job);
    }
}

void Run::Record(std::size_t index, const ConversionJob& job) {
    switch (job.Outcome()) {
        case JobOutcome::Written:
        case JobOutcome::Short:
            queue_.RecordAt(index, FileOutcome::Written);
            last_written_ = job.Output();
            break;
        case JobOutcome::Failed:
            queue_.RecordAt(index, FileOutcome::Failed, job.Reason());
            break;
        case JobOutcome::CannotStart:
            if (!OneFile()) {
                Line(index, Words::tr("Can't start convert process."));
            }
            queue_.RecordAt(index, FileOutcome::Failed);
            break;
        case JobOutcome::Refused:
            if (!OneFile()) {
                Line(index, job.Reason());
            }
            queue_.RecordAt(index, FileOutcome::Refused, job.Reason());
            break;
        case JobOutcome::Stopped:
            queue_.RecordAt(index, FileOutcome::Stopped);
            break;
        case JobOutcome::NoOutput:
        case JobOutcome::None:
        case JobOutcome::InParts:
            queue_.RecordAt(index, FileOutcome::NoOutput);
            break;
    }
    if (const std::optional<double> fraction = job.Progress().Fraction(); OneFile() && fraction) {
        done_[index] = *fraction;  // one file's bar keeps what it reached
    } else {
        done_[index] = 1;
    }
    log_.Finish(index);
}

// One file's listing chose parts: they run in the run's place of its job, which has ended.
void Run::StartParts(ConversionJob& job, Clock::time_point now) {
    std::shared_ptr<PartsSetup> setup = job.TakeParts();
    parted_ = std::make_unique<PartedConversion>(
        std::move(*setup), make_job_, [this](const QueueLog::Entry& entry) { sink_(entry); });
    latest_ = nullptr;
    if (!parted_->Start(now)) {
        Record(0, *parted_->Face());
    }
}

Run::Step Run::TickParts(Clock::time_point now) {
    Step step;
    const bool was_running = parted_->Active();
    const ConversionJob::TickResult result = parted_->Tick(now);
    step.read = result.read;
    step.progress = result.progress;
    if (was_running && !parted_->Active()) {
        Record(0, *parted_->Face());
        step.finished = 1;
        step.ended = true;
    }
    return step;
}

// A queue's end is its summary line, once every file's section is written.
void Run::EndIfDone() {
    if (OneFile() || summarized_ || Running()) {
        return;
    }
    summarized_ = true;
    if (sink_) {
        sink_({true, QueueSummaryLine(queue_.Files())});
    }
}

Run::Step Run::Tick(Clock::time_point now, std::size_t max_refusals) {
    Step step;
    if (!started_) {
        return step;
    }
    if (parted_) {
        return TickParts(now);
    }
    if (!Running()) {
        // What one file's converter writes after its job has ended still reaches the log.
        if (OneFile() && last_) {
            step.read = last_->Tick(now).read;
        }
        return step;
    }
    const bool was_running = Running();
    if (ahead_) {
        ahead_->Tick(next_);
    }
    if (checks_) {
        TickChecks(now);
    }
    for (Turn& running : running_) {
        ConversionJob& job = *running.job;
        const ConversionJob::TickResult result = job.Tick(now);
        step.read = step.read || result.read;
        step.progress = step.progress || result.progress;
        if (const std::optional<MediaInfo>& input = job.Input(); input && input->duration) {
            lengths_[running.index] = input->duration;
        }
        if (const std::optional<double> fraction = job.Progress().Fraction()) {
            done_[running.index] = *fraction;
        }
        if (job.Outcome() == JobOutcome::InParts) {
            StartParts(job, now);
            step.progress = true;
            if (!parted_->Active()) {
                ++step.finished;
            }
        } else if (result.ended || !job.Active()) {
            Ended(running);
            ++step.finished;
        }
    }
    std::erase_if(running_,
                  [](const Turn& running) { return !running.job || !running.job->Active(); });
    if (checks_) {
        TickChecks(now);  // the outputs just finished join the check
    }
    // A file whose converter has ended and that is only being opened once more keeps no core
    // busy for long: the next file starts beside it.
    std::size_t converting =
        std::size_t(std::count_if(running_.begin(), running_.end(), [](const Turn& running) {
            return running.job->State() != JobState::Verifying;
        }));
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
        ahead_->Tick(next_);  // the next listing starts once the turns have taken theirs
    }
    EndIfDone();
    if (!OneFile()) {
        step.progress = Running();  // the whole queue's time left moves with every tick
    }
    step.ended = was_running && !Running();
    return step;
}

bool Run::Running() const {
    return !running_.empty() || (parted_ && parted_->Active()) ||
           (started_ && next_ < queue_.Size());
}

bool Run::Stop() {
    stopped_ = true;
    for (Turn& running : running_) {
        running.job->Stop();
    }
    if (parted_) {
        parted_->Stop();
    }
    if (ahead_) {
        ahead_->Stop();
    }
    // The files not started yet are given up at once; the running ones end on later ticks.
    for (std::size_t i = next_; i < queue_.Size(); ++i) {
        log_.Finish(i);  // no section: the summary names them as not started
    }
    queue_.CancelFrom(next_);
    next_ = queue_.Size();
    const bool ended = running_.empty() && !(parted_ && parted_->Active()) && !summarized_;
    EndIfDone();
    return ended;
}

void Run::Close() {
    for (Turn& running : running_) {
        running.job->Close();
    }
    if (last_) {
        last_->Close();  // an ended job leaves its finished output alone
    }
    if (parted_) {
        parted_->Close();
    }
    if (ahead_) {
        ahead_->Stop();
    }
    if (checks_) {
        checks_->Close();
    }
}

bool Run::Pause(Clock::time_point now) {
    if (paused_ || (running_.empty() && !(parted_ && parted_->Active()))) {
        return false;
    }
    bool any = parted_ && parted_->Pause();
    for (Turn& running : running_) {
        any = running.job->Pause() || any;
    }
    paused_ = any;
    if (any) {
        time_.Pause(now);
        if (ahead_) {
            ahead_->Pause();
        }
        if (checks_) {
            checks_->Pause();
        }
    }
    return any;
}

bool Run::Resume(Clock::time_point now) {
    if (!paused_) {
        return false;
    }
    for (Turn& running : running_) {
        running.job->Resume();
    }
    if (parted_) {
        parted_->Resume();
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

bool Run::Listing() const {
    if (parted_) {
        return parted_->Listing();
    }
    if ((ahead_ && ahead_->Running()) || (checks_ && checks_->Running())) {
        return true;
    }
    return std::any_of(running_.begin(), running_.end(), [](const Turn& running) {
        const JobState state = running.job->State();
        return state == JobState::Probing || state == JobState::Verifying;
    });
}

bool Run::Due() {
    if ((ahead_ && ahead_->Due()) || (checks_ && checks_->Due())) {
        return true;
    }
    return std::any_of(running_.begin(), running_.end(),
                       [](Turn& running) { return running.job->Due(); });
}

std::vector<std::size_t> Run::RunningFiles() const {
    std::vector<std::size_t> files;
    if (parted_ && parted_->Active()) {
        files.push_back(0);
    }
    for (const Turn& running : running_) {
        files.push_back(running.index);
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::size_t Run::AtFile() const {
    std::size_t at = next_;
    for (const Turn& running : running_) {
        if (running.job->State() != JobState::Verifying) {
            at = std::min(at, running.index);
        }
    }
    if (parted_ && parted_->Active()) {
        at = 0;
    }
    return std::min(at, queue_.Size() - std::min<std::size_t>(1, queue_.Size()));
}

std::optional<double> Run::Fraction() const {
    if (queue_.Empty()) {
        return std::nullopt;
    }
    if (OneFile()) {
        if (parted_) {
            return parted_->Fraction();
        }
        if (!latest_) {
            return std::nullopt;
        }
        const ProgressParser& progress = latest_->Progress();
        if (!progress.Fraction() && !progress.Duration()) {
            return std::nullopt;
        }
        return progress.Fraction().value_or(0);
    }
    // A file not listed yet weighs what the listed ones weigh on average.
    double known = 0;
    std::size_t listed = 0;
    for (const std::optional<double>& length : lengths_) {
        if (length && *length > 0) {
            known += *length;
            ++listed;
        }
    }
    const double usual = listed > 0 ? known / double(listed) : 1.0;
    double total = 0;
    double done = 0;
    for (std::size_t i = 0; i < queue_.Size(); ++i) {
        const double weight = lengths_[i] && *lengths_[i] > 0 ? *lengths_[i] : usual;
        total += weight;
        done += weight * std::clamp(done_[i], 0.0, 1.0);
    }
    return total > 0 ? done / total : 0;
}

std::optional<double> Run::TimeLeft(Clock::time_point now) const {
    return job::TimeLeft(time_.Seconds(now), Fraction().value_or(0));
}

}  // namespace job
