#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "log/ConverterTextDecoder.h"
#include "log/IncrementalLog.h"
#include "log/ShownLog.h"
#include "media/MediaInfo.h"
#include "media/Progress.h"
#include "output/OutputFile.h"
#include "process/ConverterProcess.h"

// One conversion from its start to its outcome, driven by the window's tick. It owns the
// converter's process, the decoder of its text, the log model and the progress parser, and
// decides in one place how the job ends. It knows nothing of windows: time is passed in, and
// what changes in the log goes to a sink the window gives it.
//
// States, and what moves a job on (a tick that reads nothing is an "empty tick"):
//   Idle       no job yet                                   Start
//   Probing    the converter lists what the input holds     empty tick: it exited (the
//              (when the request asks for it)               conversion starts, or Refused)
//   Running    the converter runs                           empty tick: it exited; Stop
//   Stopping   it was told to end                           empty tick: it exited
//   Draining   it exited successfully; what it started      empty tick: none of it is left
//              may still run or hold its pipe open
//   Checking   the output's size cannot be read yet         a later empty tick; 5 s
//   Verifying  the converter lists what the finished file   empty tick: it exited (Written,
//              holds (when the request asks for it)         or Failed: it does not open)
//   Ended      with an Outcome                              Start
// A start is not a state of its own: it succeeds or ends the job at once (CannotStart).
namespace job {

enum class JobState { Idle, Probing, Running, Stopping, Draining, Checking, Verifying, Ended };

enum class JobOutcome {
    None,         // not ended
    Written,      // "Output file: …"
    Short,        // written, but clearly shorter than the input
    NoOutput,     // nothing usable at the output path
    Failed,       // the converter failed or was killed
    Stopped,      // by the user
    CannotStart,  // the converter could not be started
    Refused,      // the input lacks what the kind needs; nothing was written
    InParts,      // listed and handed on: its run converts the file in parts (PartedConversion)
};

struct PartsSetup;

// The conversion's command, made once the input's listing is known; a refusal instead when
// the input cannot become the kind.
struct PlannedCommand {
    ConverterCommand command;
    std::string refusal;
    // Instead of the command: the file is converted in parts, which its run starts.
    std::shared_ptr<PartsSetup> parts;
};

// What a job writes and how the converter is started.
struct JobRequest {
    ConverterCommand command;
    std::string output;                // the output path, as the log names it
    std::shared_ptr<OutputFile> file;  // the job's own file there, when it could create one
    // When there is a probe, the converter first lists what the input holds and the command
    // is made from that listing by plan; command is then not used.
    std::optional<ConverterCommand> probe;
    std::function<PlannedCommand(const MediaInfo&)> plan;
    // The input's listing, made before the start (ListingsAhead): the command is planned from
    // it at once, and the probe is not started.
    std::optional<MediaInfo> listed;
    // When there is one, the finished output is opened by the converter once more before it is
    // reported, so that a file that does not open is never reported as written.
    std::optional<ConverterCommand> verify;
    // The finished output is checked by the job's run, with other files' (OutputChecks),
    // instead of by a converter of the job's own: it waits in Verifying for Checked.
    bool shared_check = false;
    // Known before the start, when there is no probe: what the input holds (for the report of
    // a short output) and the length the bar reckons with.
    std::optional<MediaInfo> input;
    std::optional<double> length;
    // False for a file that is a step towards the output (a part): it gets no "Output file:"
    // line, and the job that made it leaves its removal to its owner once it is written.
    bool report = true;
};

class ConversionJob {
  public:
    using Clock = std::chrono::steady_clock;
    using ProcessFactory = std::function<std::unique_ptr<ConverterProcess>()>;

    // Where the job's own log's changes go, in the order they are made.
    using LogSink = ShownLog::Sink;

    // What one tick did, for the window to show.
    struct TickResult {
        bool read = false;      // converter text reached the log
        bool progress = false;  // the progress parser took it (the job had not ended)
        bool ended = false;     // the job ended in this tick
    };

    explicit ConversionJob(ProcessFactory make_process, LogSink sink = {},
                           std::size_t read_chunk = 1024);
    ~ConversionJob();
    ConversionJob(const ConversionJob&) = delete;
    ConversionJob& operator=(const ConversionJob&) = delete;

    // Starts the converter. False when it cannot be started: the job has then ended with
    // CannotStart, the reserved output is gone, and the log is as it was.
    bool Start(JobRequest request, Clock::time_point now);

    TickResult Tick(Clock::time_point now);

    // Ends the converter and whatever it started. Before the converter has exited the job
    // ends as Stopped on a later tick and its partial output is removed; once it has exited
    // successfully, its output is the user's: the job goes on to its usual completion check.
    void Stop();

    // Suspends the converter and everything it started, or lets them go on; the log gets a
    // line for each. A pause the system cannot make is said in the log, and the job goes on.
    // Stop and Close end a paused job as any other. False when nothing changed.
    bool Pause();
    bool Resume();
    bool Paused() const { return paused_; }

    // The window closes: nothing the converter started outlives it. Output still being
    // written is removed; output the converter has finished is left alone.
    void Close();

    JobState State() const { return state_; }
    JobOutcome Outcome() const { return outcome_; }
    // A job is under way from its start until it has an outcome.
    bool Active() const { return state_ != JobState::Idle && state_ != JobState::Ended; }
    bool StopRequested() const { return stop_requested_; }

    const ProgressParser& Progress() const { return progress_; }
    // What the input holds, once the probe has ended.
    const std::optional<MediaInfo>& Input() const { return input_; }
    // The parts an InParts job handed on (once: later calls give none).
    std::shared_ptr<PartsSetup> TakeParts() { return std::move(parts_); }
    // True while the finished output waits for the run's check (shared_check); Checked gives
    // what the converter listed of it, or nothing when the converter did not start.
    bool AwaitingCheck() const { return awaiting_check_; }
    void Checked(const std::optional<MediaInfo>& written);
    // The job's own file at its output, for a converter that reads it; -1 when none.
    int OutputDescriptor() const { return file_ ? file_->Descriptor() : -1; }
    // True when the converter has exited and a tick would move the job on.
    bool Due();

    // Why the job was refused or failed, in a few plain words; empty when not known.
    const std::string& Reason() const { return reason_; }
    const std::string& Output() const { return output_; }
    // The latest converter that started; none before the first start, nor once a stopped
    // job has ended (its pipe is closed with it).
    ConverterProcess* Process() const { return process_.get(); }

    // Instead of the job's own log: each piece of converter text and each line of the job's
    // own, as they come, for a queue that runs several files at once and orders their logs.
    using LogForward = std::function<void(bool own_line, std::string_view text)>;
    void ForwardLog(LogForward forward) { forward_ = std::move(forward); }

    // What a tick reads at most; a queue running several jobs shares its budget among them.
    void SetTickBudget(std::size_t bytes, std::size_t lines) {
        read_budget_ = bytes;
        line_budget_ = lines;
    }

    // The log, which outlives jobs: a queue writes all of its files into one.
    const IncrementalLog& Log() const { return log_.Model(); }
    void AddLogLine(std::string_view line);
    void CleanLog(std::string_view piece);
    void ClearLog();

    // How long a size that cannot be read is retried; a tick takes at most this much from the
    // pipe, and at most this many line breaks, so that a tick's cost is bounded by work.
    static constexpr auto kSizeRetry = std::chrono::seconds(5);
    static constexpr std::size_t kTickReadBudget = 64 * 1024;
    static constexpr std::size_t kTickLineBudget = 2048;
    // An output shorter than this share of the input's length is reported as short.
    static constexpr double kShortShare = 0.95;
    static constexpr double kShortMargin = 1.0;  // seconds

  private:
    std::string ReadPipeText();
    bool ReadListing(const std::optional<ConverterExit>& exit);
    void ReadProbe(const std::optional<ConverterExit>& exit, TickResult& result);
    bool StartPlanned();
    void ReadVerification(const std::optional<ConverterExit>& exit);
    void Verified(const MediaInfo& written);
    void NoteOutputErrors(std::size_t new_bytes);
    void ReportWritten();
    bool StartConverter(const ConverterCommand& command);
    void OnExit(const ConverterExit& exit);
    bool ConverterFinished();
    void CheckOutput(Clock::time_point now);
    void End(JobOutcome outcome);
    void RemoveOutput();
    std::optional<std::string> ShortLine() const;

    ProcessFactory make_process_;
    std::size_t read_chunk_;
    std::unique_ptr<ConverterProcess> process_;
    ConverterTextDecoder decoder_;
    ShownLog log_;
    ProgressParser progress_;
    JobState state_ = JobState::Idle;
    JobOutcome outcome_ = JobOutcome::None;
    bool stop_requested_ = false;
    std::string output_;
    std::shared_ptr<OutputFile> file_;
    std::optional<Clock::time_point> size_failing_since_;
    std::function<PlannedCommand(const MediaInfo&)> plan_;
    std::string listing_;  // what the probe has written so far
    std::optional<MediaInfo> input_;
    std::string tail_;  // the end of the converter's text, for the reason of a failure
    std::string reason_;
    std::optional<ConverterCommand> verify_;
    bool output_error_ = false;    // the converter said it could not write or finish the file
    bool verify_skipped_ = false;  // Stop while the finished file was looked at
    bool shared_check_ = false;
    bool awaiting_check_ = false;
    bool paused_ = false;
    bool report_ = true;
    std::shared_ptr<PartsSetup> parts_;
    LogForward forward_;
    std::size_t read_budget_ = kTickReadBudget;
    std::size_t line_budget_ = kTickLineBudget;
};

}  // namespace job
