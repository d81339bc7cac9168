/*
 * Takes a list of files through one job, one file at a time. Advance either records a file's
 * outcome itself or starts the job and leaves the file current; JobEnded then records how it
 * ended, and the caller may advance again. The stop flag links Stop and JobEnded: a running job
 * has to end before the rest of the queue is cancelled.
 */
#include "run/QueueRun.h"

#include "base/FileChecks.h"

namespace job {

QueueRun::QueueRun(const std::vector<std::string>& inputs, ConversionRequest request)
    : queue_(inputs), request_(std::move(request)) {}

QueueRun::Step QueueRun::Advance(ConversionJob& job, ConversionJob::Clock::time_point now,
                                 std::size_t max_refusals) {
    Step step;
    while (const std::optional<std::size_t> index = queue_.Current()) {
        // Checked before the header line is written, so that a file put off to the next call is
        // not announced twice. A limit of 0 turns no file at all.
        if (step.refused >= max_refusals) {
            break;
        }
        ConversionRequest request = request_;
        request.input = queue_.Files()[*index].input;
        job.AddLogLine(QueueHeaderLine(*index, queue_.Size(), request.input));
        if (!FileExists(request.input)) {
            job.AddLogLine("The input video file not exists.");
            queue_.Record(FileOutcome::Refused);
            ++step.refused;
            continue;
        }
        if (!IsRegularFile(request.input)) {
            job.AddLogLine(std::string(kNotRegularMessage));
            queue_.Record(FileOutcome::Refused, "not a regular file");
            ++step.refused;
            continue;
        }
        ChosenName name = ChooseOutputName(request);
        if (name.outcome == NamingOutcome::Found) {
            if (job.Start(MakeJobRequest(request, name.output, std::move(name.file)), now)) {
                // Nothing is recorded yet: the file stays current until JobEnded.
                step.started = true;
                return step;
            }
            job.AddLogLine("Can't start convert process.");
            queue_.Record(FileOutcome::Failed);
        } else {
            job.AddLogLine(name.outcome == NamingOutcome::NameRefused
                               ? NameRefusedText(name)
                               : std::string(kNoFreeNameLine));
            queue_.Record(FileOutcome::Refused);
        }
        // A converter that failed to start counts towards the limit as well, though it is recorded
        // as failed.
        ++step.refused;
    }
    return step;
}

void QueueRun::Stop(ConversionJob& job) {
    stopped_ = true;
    if (job.Active()) {
        job.Stop();  // its turn ends with the job, the rest then
    } else {
        queue_.CancelRest();
    }
}

void QueueRun::JobEnded(ConversionJob& job) {
    switch (job.Outcome()) {
        case JobOutcome::Written:
        // An output reported as short still counts as written.
        case JobOutcome::Short:
            queue_.Record(FileOutcome::Written);
            break;
        case JobOutcome::Failed:
            queue_.Record(FileOutcome::Failed, job.Reason());
            break;
        case JobOutcome::CannotStart:
            job.AddLogLine("Can't start convert process.");
            queue_.Record(FileOutcome::Failed);
            break;
        case JobOutcome::Refused:
            job.AddLogLine(job.Reason());
            queue_.Record(FileOutcome::Refused, job.Reason());
            break;
        case JobOutcome::Stopped:
            queue_.Record(FileOutcome::Stopped);
            queue_.CancelRest();
            break;
        case JobOutcome::NoOutput:
        case JobOutcome::None:
            queue_.Record(FileOutcome::NoOutput);
            break;
    }
    // Covers a job that ended in another way after Stop, such as one that had just written its
    // output.
    if (stopped_) {
        queue_.CancelRest();
    }
}

}  // namespace job
