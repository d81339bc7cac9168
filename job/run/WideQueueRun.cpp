/*
 * Converts a queue of files several at a time from one repeated call, Tick. Each Tick first
 * advances the running jobs, then records and drops the ended ones, and last fills the freed
 * places through StartNext, which takes files strictly by next_. A file's index ties together its
 * queue record, log section, length and share done, so jobs may end in a different order than they
 * started. Stop only asks the jobs to end, so Tick must go on being called until their outcomes
 * are recorded.
 */
#include "run/WideQueueRun.h"

#include <algorithm>

#include "base/FileChecks.h"

namespace job {

// A width of 0 is raised to 1, since Tick would otherwise never start a file.
WideQueueRun::WideQueueRun(const std::vector<std::string>& inputs, ConversionRequest request,
                           std::size_t width, JobFactory make_job, QueueLog::Sink log)
    : queue_(inputs),
      request_(std::move(request)),
      width_(std::max<std::size_t>(1, width)),
      make_job_(std::move(make_job)),
      log_(inputs.size(), std::move(log)),
      lengths_(inputs.size()),
      done_(inputs.size(), 0.0) {}

void WideQueueRun::Line(std::size_t index, const std::string& line) {
    log_.Add(index, {true, line});
}

// The file's turn: what a one-at-a-time queue does, into the file's own section. False when
// the file was refused.
bool WideQueueRun::StartNext(ConversionJob::Clock::time_point now) {
    // Taken before the checks, so a refused file is passed over and not tried again on the next
    // tick.
    const std::size_t index = next_++;
    ConversionRequest request = request_;
    request.input = queue_.Files()[index].input;
    Line(index, QueueHeaderLine(index, queue_.Size(), request.input));
    // Ends the turn without a job: the section is closed and the share set to 1, so that the file
    // no longer holds back Fraction.
    const auto refuse = [&](const std::string& line, FileOutcome outcome, std::string reason = {}) {
        Line(index, line);
        queue_.RecordAt(index, outcome, std::move(reason));
        done_[index] = 1;
        log_.Finish(index);
        return false;
    };
    if (!FileExists(request.input)) {
        return refuse("The input video file not exists.", FileOutcome::Refused);
    }
    if (!IsRegularFile(request.input)) {
        return refuse(std::string(kNotRegularMessage), FileOutcome::Refused, "not a regular file");
    }
    ChosenName name = ChooseOutputName(request);
    if (name.outcome != NamingOutcome::Found) {
        return refuse(name.outcome == NamingOutcome::NameRefused ? NameRefusedText(name)
                                                                 : std::string(kNoFreeNameLine),
                      FileOutcome::Refused);
    }
    std::unique_ptr<ConversionJob> job = make_job_();
    // The callback keeps this run's address, so the run must not move while a job can still log.
    job->ForwardLog([this, index](bool own_line, std::string_view text) {
        log_.Add(index, {own_line, std::string(text)});
    });
    // Splits one tick's reading between the jobs: at width 4 each gets a quarter of both budgets,
    // but not less than 4096 and 64.
    const std::size_t share = std::max<std::size_t>(1, width_);
    job->SetTickBudget(std::max<std::size_t>(4096, ConversionJob::kTickReadBudget / share),
                       std::max<std::size_t>(64, ConversionJob::kTickLineBudget / share));
    if (!job->Start(MakeJobRequest(request, name.output, std::move(name.file)), now)) {
        return refuse("Can't start convert process.", FileOutcome::Failed);
    }
    running_.push_back({index, std::move(job)});
    return true;
}

// Turns a job's outcome into the queue's record. A short output counts as written, and
// last_written_ follows the order of ending: if the second file ends before the first, the first
// one's output stays.
void WideQueueRun::Ended(Turn& running) {
    ConversionJob& job = *running.job;
    const std::size_t index = running.index;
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
            Line(index, "Can't start convert process.");
            queue_.RecordAt(index, FileOutcome::Failed);
            break;
        case JobOutcome::Refused:
            Line(index, job.Reason());
            queue_.RecordAt(index, FileOutcome::Refused, job.Reason());
            break;
        case JobOutcome::Stopped:
            queue_.RecordAt(index, FileOutcome::Stopped);
            break;
        case JobOutcome::NoOutput:
        case JobOutcome::None:
            queue_.RecordAt(index, FileOutcome::NoOutput);
            break;
    }
    done_[index] = 1;
    log_.Finish(index);
}

WideQueueRun::Step WideQueueRun::Tick(ConversionJob::Clock::time_point now,
                                      std::size_t max_refusals) {
    Step step;
    for (Turn& running : running_) {
        ConversionJob& job = *running.job;
        const ConversionJob::TickResult result = job.Tick(now);
        if (const std::optional<MediaInfo>& input = job.Input(); input && input->duration) {
            lengths_[running.index] = input->duration;
        }
        // While no fraction is known the earlier share stays.
        if (const std::optional<double> fraction = job.Progress().Fraction()) {
            done_[running.index] = *fraction;
        }
        if (result.ended || !job.Active()) {
            Ended(running);
            ++step.ended;
        }
    }
    // Removed only after the loop, which holds references into running_; this also destroys the
    // jobs.
    std::erase_if(running_, [](const Turn& running) { return !running.job->Active(); });
    // A file whose converter has ended and that is only being opened once more keeps no core
    // busy for long: the next file starts beside it.
    std::size_t converting =
        std::size_t(std::count_if(running_.begin(), running_.end(), [](const Turn& running) {
            // With width 2, one file converting and one verifying count as 1, so another starts
            // and running_ holds three.
            return running.job->State() != JobState::Verifying;
        }));
    // A refused file takes no place, so the loop goes straight on to the next one; a converter
    // that fails to start counts towards max_refusals too.
    while (!stopped_ && !paused_ && converting < width_ && next_ < queue_.Size() &&
           step.refused < max_refusals) {
        if (StartNext(now)) {
            ++step.started;
            ++converting;
        } else {
            ++step.refused;
        }
    }
    return step;
}

void WideQueueRun::Stop() {
    stopped_ = true;
    for (Turn& running : running_) {
        running.job->Stop();
    }
    // The files not started yet are given up at once; the running ones end on later ticks.
    for (std::size_t i = next_; i < queue_.Size(); ++i) {
        log_.Finish(i);  // no section: the summary names them as not started
    }
    // Needs the old next_, so it comes before next_ is moved to the end, which keeps later ticks
    // from starting anything.
    queue_.CancelFrom(next_);
    next_ = queue_.Size();
}

void WideQueueRun::Close() {
    for (Turn& running : running_) {
        running.job->Close();
    }
}

bool WideQueueRun::Pause() {
    if (paused_ || running_.empty()) {
        return false;
    }
    bool any = false;
    for (Turn& running : running_) {
        // Pause stands left of the ||, so that every job is asked even after one has paused.
        any = running.job->Pause() || any;
    }
    paused_ = any;
    return any;
}

bool WideQueueRun::Resume() {
    if (!paused_) {
        return false;
    }
    for (Turn& running : running_) {
        running.job->Resume();
    }
    paused_ = false;
    return true;
}

bool WideQueueRun::Listing() const {
    return std::any_of(running_.begin(), running_.end(), [](const Turn& running) {
        const JobState state = running.job->State();
        return state == JobState::Probing || state == JobState::Verifying;
    });
}

std::vector<std::size_t> WideQueueRun::RunningFiles() const {
    std::vector<std::size_t> files;
    for (const Turn& running : running_) {
        files.push_back(running.index);
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Lengths 100, 300 and unknown give the third a weight of 200; with the first converted and the
// third refused, the share is 300 of 600, or 0.5.
double WideQueueRun::Fraction() const {
    if (queue_.Empty()) {
        return 0;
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
    // With no length known every file weighs 1, which makes the share a plain count of files.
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

}  // namespace job
