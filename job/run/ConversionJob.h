#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <variant>

#include "log/ConverterTextDecoder.h"
#include "log/IncrementalLog.h"
#include "log/ShownLog.h"
#include "media/MediaInfo.h"
#include "media/Progress.h"
#include "output/OutputFile.h"
#include "process/ConverterProcess.h"
#include "run/FileWork.h"

// One conversion from its start to its outcome, driven by the window's tick. It owns the
// converter's process, the decoder of its text, the log model and the progress parser; every
// end goes through End, which sets the outcome and lets the output file go. It knows nothing
// of windows: time is passed in, and what changes in the log goes to a sink the window gives it.
//
// States, and what moves a job on (a tick that reads nothing is an "empty tick"):
//   Idle       not started yet                              Start (once: a job is never reused)
//   Probing    the probe lists what the input holds         empty tick: it exited (the
//              (ListFirst)                                  conversion starts, or Refused)
//   Running    the converter runs                           empty tick: it exited; Stop
//   Stopping   it was told to end                           empty tick: it exited
//   Draining   it exited successfully; what it started      empty tick: none of it is left
//              may still run or hold its pipe open
//   Measuring  its size is read (retried while it cannot   a later empty tick; 5 s
//              be)
//   Verifying  the finished file is looked at (OwnCheck,    its listing (Written, or Failed:
//              RunsCheck), or that look was given up        it does not open); a tick
//   HandedOn   the listing chose parts: the file goes on    (its run takes the parts)
//              in its run's PartedConversion
//   Ended      with an Outcome
// A start is not a state of its own: it succeeds or ends the job at once (CannotStart).
namespace job {

enum class JobState {
    Idle,
    Probing,
    Running,
    Stopping,
    Draining,
    Measuring,
    Verifying,
    HandedOn,
    Ended
};

// The input cannot become the kind: nothing is converted, for this reason.
struct Refusal {
    std::string reason;
};

// What the input's listing makes of the conversion: its command, a refusal, or parts (which
// the job's run starts in its place).
using PlannedCommand = std::variant<ConverterCommand, Refusal, std::shared_ptr<PartsSetup>>;
using Planner = std::function<PlannedCommand(const MediaInfo&)>;

// How a job comes to its conversion's command.
// The command is known: the converter converts at once. What the input holds, when known, is
// for the report of a short output; the length is what the bar reckons with. Without either
// the length is read from the converter's own "Duration:" text, which a tag can forge: only a
// start that listed nothing first (look_first off) goes so; parts carry the probe's listing.
struct ConvertAtOnce {
    ConverterCommand command;
    std::optional<MediaInfo> input;
    std::optional<double> length;
};
// The probe first lists what the input holds; the command is planned from that listing.
struct ListFirst {
    ConverterCommand probe;
    Planner plan;
};
// The input was listed before the start (ListingsAhead): the command is planned at once.
struct ListedAhead {
    MediaInfo listed;
    Planner plan;
};
using JobStart = std::variant<ConvertAtOnce, ListFirst, ListedAhead>;

// How the finished output is looked at before it is reported, so that a file that does not
// open is never reported as written: not at all, by a converter of the job's own, or by the
// job's run with other files' (OutputChecks; the job waits in Verifying for Checked).
struct NoCheck {};
struct OwnCheck {
    ConverterCommand command;
};
struct RunsCheck {};
using OutputCheck = std::variant<NoCheck, OwnCheck, RunsCheck>;

// What a job writes and how the converter is started.
struct JobRequest {
    JobStart start;
    std::string output;                // the output path, as the log names it
    std::shared_ptr<OutputFile> file;  // the job's own file there, when it could create one
    OutputCheck check;
    // False for a file that is a step towards the output (a part): it gets no "Output file:"
    // line, and the job that made it leaves its removal to its owner once it is written.
    bool report = true;
    // True where the owner gives the file to another converter when this one finds the disk
    // full (a file's join, then the file as one): the file is then left to it.
    bool keep_when_full = false;
    // True where the owner says what a full disk means for the file (a film in parts, which is
    // then converted as one): the job's own failure line would say the file failed.
    bool owner_says_full = false;
};

class ConversionJob : public FileWork {
  public:
    // Where the job's own log's changes go, in the order they are made.
    using LogSink = ShownLog::Sink;

    explicit ConversionJob(ProcessFactory make_process, LogSink sink = {},
                           std::size_t read_chunk = 1024);
    ~ConversionJob() override;

    // Starts the converter; a job is started once. False when it cannot be started: the job
    // has then ended with CannotStart, the reserved output is gone, and the log is as it was.
    bool Start(JobRequest request, Clock::time_point now);

    TickResult Tick(Clock::time_point now) override;

    // Ends the converter and whatever it started. Before the converter has exited the job
    // ends as Stopped on a later tick and its partial output is removed; once it has exited
    // successfully, its output is the user's: the job goes on to its usual completion check.
    void Stop() override;

    // Suspends the converter and everything it started, or lets them go on; the log gets a
    // line for each. A pause the system cannot make is said in the log, and the job goes on.
    // Stop and Close end a paused job as any other. False when nothing changed.
    bool Pause() override;
    bool Resume() override;
    bool Paused() const { return paused_; }

    // The window closes: nothing the converter started outlives it. Output still being
    // written is removed; output the converter has finished is left alone.
    void Close() override;

    JobState State() const { return state_; }
    JobOutcome Outcome() const override { return outcome_; }
    // A job is under way from its start until it has an outcome or has handed its file on.
    bool Active() const override {
        return state_ != JobState::Idle && state_ != JobState::Ended &&
               state_ != JobState::HandedOn;
    }
    bool StopRequested() const {
        return state_ == JobState::Stopping || outcome_ == JobOutcome::Stopped;
    }
    bool LookSoon() const override {
        return state_ == JobState::Probing || state_ == JobState::Verifying;
    }
    // True when the converter has exited and a tick would move the job on.
    bool Due() override;
    // Nothing before the input's length is known: the bar then only shows it is busy.
    std::optional<double> Fraction() const override;
    std::optional<double> Length() const override;
    std::size_t Converters() const override;
    const ConversionJob* LeadJob() const override { return this; }
    std::shared_ptr<PartsSetup> TakeParts() override { return std::move(parts_); }

    const ProgressParser& Progress() const { return progress_; }
    // What the input holds, once the probe has ended.
    const std::optional<MediaInfo>& Input() const { return input_; }
    // True while the finished output waits for the run's check (RunsCheck); Checked gives
    // what the converter listed of it, or nothing when the converter did not start.
    bool AwaitingCheck() const {
        return state_ == JobState::Verifying && verifying_ == Verifying::RunsCheck;
    }
    void Checked(const std::optional<MediaInfo>& written);
    // The job's own file at its output, for a converter that reads it; null when none.
    const std::shared_ptr<OutputFile>& OutputFileHeld() const { return file_; }

    // As Stop, for a step of a file that goes on without it, or that ends for another reason:
    // its end adds no line to the log.
    void StopUnsaid();
    // The converter failed because the disk had no room left for its output.
    bool OutOfRoom() const { return out_of_room_; }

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

    // What a tick reads at most; jobs running side by side share one tick's budget.
    void SetTickBudget(std::size_t bytes, std::size_t lines) {
        read_budget_ = bytes;
        line_budget_ = lines;
    }
    void ShareTickBudget(std::size_t side_by_side) {
        const std::size_t n = std::max<std::size_t>(1, side_by_side);
        SetTickBudget(std::max<std::size_t>(4096, kTickReadBudget / n),
                      std::max<std::size_t>(64, kTickLineBudget / n));
    }

    // The log, which outlives jobs: a queue writes all of its files into one.
    const IncrementalLog& Log() const { return log_.Model(); }
    void AddLogLine(std::string_view line);
    void CleanLog(std::string_view piece);
    void ClearLog();

    // How long a size that cannot be read is retried; a tick takes at most this many line
    // breaks from the pipe, so that a tick's cost is bounded by work.
    static constexpr auto kSizeRetry = std::chrono::seconds(5);
    static constexpr std::size_t kTickLineBudget = 2048;
    // An output shorter than this share of the input's length is reported as short.
    static constexpr double kShortShare = 0.95;
    static constexpr double kShortMargin = 1.0;  // seconds

  private:
    // Where a Verifying job is: its own probe lists the finished file, it waits for its
    // run's check, or the look was given up by Stop (the file is reported all the same).
    enum class Verifying { OwnConverter, RunsCheck, GivenUp };

    std::string ReadPipeText();
    void ReadConverterText(TickResult& result);
    void TickCheck();
    bool ReadListing(const std::optional<ConverterExit>& exit);
    void ReadProbe(const std::optional<ConverterExit>& exit, TickResult& result);
    bool StartPlanned(const MediaInfo& input);
    void ReadVerification(const std::optional<ConverterExit>& exit);
    void Verified(const MediaInfo& written);
    void NoteOutputErrors(std::size_t new_bytes);
    void ReportWritten();
    bool StartConverter(const ConverterCommand& command);
    void ListedAs(const ConverterCommand& listing);
    void OnExit(const ConverterExit& exit);
    bool ConverterFinished();
    bool OwnConverterRuns() const;
    bool OutputStillThere();
    void MeasureOutput(Clock::time_point now);
    void StartCheck();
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
    Verifying verifying_ = Verifying::OwnConverter;
    std::string output_;
    std::shared_ptr<OutputFile> file_;
    std::optional<Clock::time_point> size_failing_since_;
    Planner plan_;
    OutputCheck check_;
    std::string listing_;    // what the probe has written so far
    std::string listed_as_;  // how it names the file
    std::optional<MediaInfo> input_;
    std::string tail_;  // the end of the converter's text, for the reason of a failure
    std::string reason_;
    bool output_error_ = false;  // the converter said it could not write or finish the file
    bool paused_ = false;
    bool report_ = true;
    bool say_stopped_ = true;
    bool keep_when_full_ = false;
    bool owner_says_full_ = false;
    bool out_of_room_ = false;
    std::shared_ptr<PartsSetup> parts_;
    LogForward forward_;
    std::size_t read_budget_ = kTickReadBudget;
    std::size_t line_budget_ = kTickLineBudget;
};

}  // namespace job
