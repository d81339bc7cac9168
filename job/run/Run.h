#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "log/QueueLog.h"
#include "media/Progress.h"
#include "output/RunRecord.h"
#include "run/ConversionJob.h"
#include "run/ConversionStart.h"
#include "run/FileWork.h"
#include "run/InputQueue.h"
#include "run/ListingsAhead.h"
#include "run/OutputChecks.h"

// What Convert starts: one file, or a queue of files converted up to a width at a time. Each
// turn owns one file's work (FileWork): a ConversionJob, which hands the file on to a
// PartedConversion where its listing chose parts. A queue's files take their turns in queue
// order (header line, checks, name reserved, converter started), so names are what one after
// another gives; each file's log is its own section, written in queue order (QueueLog), and the
// queue ends with its summary line. One file's failure touches no other; Stop ends every
// running converter and gives up the rest. Every file's outcome is decided in Decide.
//
// One file is a run of one whose checks and name its caller made (Convert says a refusal in a
// message box): its log is its job's alone, with no header and no summary, and a refusal or a
// converter that could not start is its caller's to say.
namespace job {

class Run {
  public:
    using Clock = FileWork::Clock;
    using JobFactory = std::function<std::unique_ptr<ConversionJob>()>;

    // No file: what the window holds before its first Convert.
    Run() = default;
    // A queue of inputs sharing request's direction, kind and folders.
    Run(const std::vector<std::string>& inputs, ConversionRequest request, std::size_t width,
        JobFactory make_job, QueueLog::Sink log);
    // One file, checked and named.
    Run(const std::string& input, JobRequest request, JobFactory make_job, QueueLog::Sink log);
    // Its works' logs are written through callbacks that hold the run: it stays where it is.
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;
    ~Run();

    // A queue that looks at its inputs first lists its waiting files ahead of their turns and
    // checks its finished outputs beside the conversions, several probes of make_process at
    // once (ListingsAhead, OutputChecks). Given before Start.
    void ListTogether(ProcessFactory make_process);

    // Each file's folder below the folder it was taken from (FolderFile::subfolder; empty for
    // a file taken by itself), in queue order: with an output folder chosen, its output goes
    // into the same subfolders below it. Given before Start.
    void MirrorFolders(std::vector<std::string> subfolders);
    // Before Start: a queue's file that an interrupted run converted, whose output is kept. Its
    // turn writes line and counts it converted, as if this run had converted it.
    void Keep(std::size_t index, std::string output, std::string line);

    // Before Start: a file converted again, with why, said at its turn.
    void Explain(std::size_t index, std::string line);
    // Before Start: the plan of going on with an interrupted run of the same files.
    void GoOnFrom(const std::vector<ResumeStep>& plan);
    // Before Start: one file's run keeps a journal as a queue's of one does, of request's
    // direction, kind and folder, so that a crash leaves it for the next start.
    void JournalAs(const ConversionRequest& request);
    // True when its journal went into the process's record as it was made: from then on a
    // crash leaves this run's own journal for the next start.
    bool HoldsJournal() const { return journal_.request.has_value(); }

    // Starts one file's converter; a queue's first turns come with the first tick. False when
    // one file's converter could not be started: the run has then ended.
    bool Start(Clock::time_point now);

    // Ticks every running file's work (sharing one tick's read budget), decides the outcomes
    // of those that ended, and starts the next files until width converters run; at most
    // max_refusals files are refused in one call.
    struct Step {
        std::size_t started = 0;   // files whose converter started
        std::size_t refused = 0;   // files refused at their turn
        std::size_t finished = 0;  // files whose work ended
        bool read = false;         // converter text reached the log
        bool progress = false;     // the bar has something new to show
        bool ended = false;        // the run ended in this call
    };
    Step Tick(Clock::time_point now, std::size_t max_refusals = kRefusalsPerTick);
    // So that a queue of files that are gone costs a bounded amount per tick.
    static constexpr std::size_t kRefusalsPerTick = 100;

    // A run goes on while one of its files waits for its turn or converts.
    bool Running() const;
    std::size_t Width() const { return width_; }
    const InputQueue& Queue() const { return queue_; }

    // Ends every running converter, gives up the files not started; True when that ended the
    // run at once (no converter was running).
    bool Stop();
    bool StopRequested() const { return stopped_; }
    // The window closes: nothing the converters started outlives it.
    void Close();
    // The session ends: as Close, but what is finished is left, with the run's record, for
    // the next start to go on from; nothing is removed after it.
    void Leave();
    // Suspends or lets go on every running converter; the running time leaves pauses out.
    bool Pause(Clock::time_point now);
    bool Resume(Clock::time_point now);
    bool Paused() const { return paused_; }

    // True during a short step (a listing, a check of a finished file, the join of parts)
    // that the window looks at more often than its tick.
    bool LookSoon() const;
    // True when a converter has exited and a tick would move the run on: the window looks
    // at a queue this often between its ticks, so that the next file starts at once.
    bool Due();
    // The files whose converters run now, in queue order.
    std::vector<std::size_t> RunningFiles() const;
    // The file the queue is at: the earliest still to be converted (waiting for its turn or
    // converting); a file whose output only waits for its check is converted. The last once
    // every file is.
    std::size_t AtFile() const;
    // The share done: a queue's with each file weighted by its length once listed (ahead of
    // its turn, too), and before by its size on disk at the bytes a second the listed files
    // show (by its size alone while none is listed), so that a long film weighs as one from
    // the start; one file's once its length is known (nothing before: the bar then only shows
    // it is busy).
    std::optional<double> Fraction() const;
    // Seconds the run has run, pauses left out, and the time left. A queue's comes from the
    // work left: each file's length still to convert, at the rate one converter of the kind
    // has shown in this run, the files waiting taking the converters as they come free; so
    // a queue that ends in a long file alone does not count on the rate of several at once.
    // A queue's is given once the files listed or done hold most of its bytes (kKnownBytes),
    // so that no listing to come moves it much, and it has run kLeftAfterSeconds.
    double Seconds(Clock::time_point now) const { return time_.Seconds(now); }
    std::optional<double> TimeLeft(Clock::time_point now) const;
    static constexpr double kKnownBytes = 0.5;
    static constexpr double kLeftAfterSeconds = 2;
    // The outputs' expected size when done, in bytes: what has been written so far for the
    // share done, over the files that write their output as they go (a file in parts writes
    // it only at its join), and for a queue the files still to come at the same bytes per
    // second of input. An estimate, and nothing until there is enough to say it from: a tenth
    // of the work done or 30 s of converting, and for a queue its files known as for the time
    // left.
    std::optional<double> ExpectedSize(Clock::time_point now) const;
    static constexpr double kSizeAfterShare = 0.1;
    static constexpr double kSizeAfterSeconds = 30;
    // The latest file written, for Open Folder; empty before the first.
    const std::string& LastWritten() const { return last_written_; }

    // The job that speaks for the latest file to start (FileWork::LeadJob). Null before.
    const ConversionJob* LatestJob() const {
        return last_started_ ? last_started_->LeadJob() : nullptr;
    }
    // How the latest file to start ended: its work's outcome, which a file in parts stopped
    // after its parts were written has while its lead job has none of its own.
    JobOutcome LatestOutcome() const {
        return last_started_ ? last_started_->Outcome() : JobOutcome::None;
    }
    // Its converter, while it has one (none before the first start).
    ConverterProcess* Process() const {
        const ConversionJob* job = LatestJob();
        return job ? job->Process() : nullptr;
    }
    // True once the latest file is converted in parts.
    bool InParts() const;

  private:
    struct Turn {
        std::size_t index = 0;
        std::unique_ptr<FileWork> work;
        // The work while it is one job, whose finished output the run's check may look at.
        ConversionJob* job = nullptr;
    };
    bool OneFile() const { return one_file_; }
    // Also the share of the files kept from an interrupted run, where asked.
    std::optional<double> Fraction(double* kept_share) const;
    // What each file weighs in the share and the work left, in seconds of input once any file
    // with a size is listed (in bytes before), and whether the weights are known well enough
    // to say a queue's time left and size from.
    struct Weighing {
        // The listed files' own; 1 while none is listed, 0 when no listed file's size is known.
        double seconds_a_byte = 0;
        double usual = 1;  // for a file not listed whose size is not known
        bool known = false;
    };
    Weighing Weigh() const;
    double Weight(const Weighing& weighing, std::size_t index) const;
    std::unique_ptr<ConversionJob> MakeJob(std::size_t index);
    double SecondsLeftBeside(std::size_t index, double seconds) const;
    QueueLog::Sink SectionSink(std::size_t index);
    enum class TurnTaken { Started, Refused, Waiting };
    TurnTaken StartNext(Clock::time_point now);
    void HandOn(Turn& turn, Clock::time_point now);
    ConversionJob* RunningJob(std::size_t index);
    void TickChecks(Clock::time_point now);
    bool AwaitsRecheck(std::size_t index) const;
    enum class Recheck { None, Waiting, Kept, Convert };
    Recheck TakeRecheck(std::size_t index);
    void NoteWriting(std::size_t index, const std::string& output,
                     const std::optional<EntryStamp>& reserved);
    void NoteChecking(const Turn& turn);
    void Ended(Turn& turn);
    void Line(std::size_t index, const std::string& line);
    void EndIfDone();
    void Decide(std::size_t index, FileOutcome outcome, std::string reason = {});
    void NoteParts(std::size_t index, const JournalParts& parts);
    // The parts an interrupted run left of a file that no longer needs them: removed where
    // they are still what it made, unless the run is left for the next start.
    void DropResumed(std::size_t index);
    // The file's turn did not go on from the parts kept for it: said once, in its section.
    void SayResumedUnused(std::size_t index);

    InputQueue queue_;
    ConversionRequest request_;
    std::optional<JobRequest> one_request_;  // one file's, until it starts
    bool one_file_ = false;
    std::size_t width_ = 1;
    JobFactory make_job_;
    QueueLog::Sink sink_;
    QueueLog log_;
    std::vector<Turn> running_;
    std::unique_ptr<FileWork> last_ended_;  // the latest to start, once it has ended
    const FileWork* last_started_ = nullptr;
    std::unique_ptr<ListingsAhead> ahead_;  // a queue's, with ListTogether
    std::unique_ptr<OutputChecks> checks_;
    std::vector<std::string> subfolders_;
    std::vector<std::optional<double>> lengths_;  // each file's length, once listed
    std::vector<double> sizes_;                   // each file's bytes on disk; 0 if unknown
    std::vector<double> done_;                    // each file's share done
    std::size_t next_ = 0;                        // the next file to start
    bool started_ = false;
    bool summarized_ = false;
    bool stopped_ = false;
    bool paused_ = false;
    bool left_ = false;
    // A queue's journal in the process's record: its request, and each input's outcome.
    Journal journal_;
    struct KeptOutput {
        std::string output;
        std::string line;
    };
    bool KeptAt(std::size_t index) const;
    // An output whose check the interrupted run did not get to: kept once it passes.
    struct RecheckedOutput {
        std::string output;
        std::optional<EntryStamp> written;                // the stamp it must still have
        std::optional<std::optional<MediaInfo>> checked;  // what its check listed, once ended
    };
    std::vector<std::optional<RecheckedOutput>> rechecks_;
    std::vector<std::optional<KeptOutput>> kept_;
    // A file in parts going on from an interrupted run: its plan and kept parts, taken into
    // the process's record until the file ends.
    std::vector<std::shared_ptr<const ResumedParts>> resumed_;
    std::vector<RecordedFiles> resumed_records_;
    std::set<std::size_t> resumed_said_;
    std::vector<double> kept_parts_;  // each file's share kept from its parts
    RunningTime time_;
    // Converter seconds: the seconds each converter has run, summed, pauses left out.
    double converter_seconds_ = 0;
    double ticked_seconds_ = 0;          // the run's seconds at the latest tick
    std::vector<double> written_bytes_;  // each written output's size
    std::string last_written_;
};

}  // namespace job
