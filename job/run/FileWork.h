#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>

// One file's work from its start to its outcome, whatever runs it: one converter
// (ConversionJob) or a film in parts (PartedConversion). Each turn of a run owns one and drives
// it with the window's tick; the run reads the file's outcome from it once it is no longer
// active.
namespace job {

enum class JobOutcome {
    None,         // not ended
    Written,      // "Output file: …"
    Short,        // written, but clearly shorter than the input
    NoOutput,     // nothing usable at the output path
    Failed,       // the converter failed or was killed
    Stopped,      // by the user
    CannotStart,  // the converter could not be started
    Refused,      // the input lacks what the kind needs; nothing was written
};

class ConversionJob;
struct PartsSetup;

class FileWork {
  public:
    using Clock = std::chrono::steady_clock;

    // What one tick did, for the window to show.
    struct TickResult {
        bool read = false;      // converter text reached the log
        bool progress = false;  // the bar has something new to show
        bool ended = false;     // the work ended in this tick
    };

    FileWork() = default;
    FileWork(const FileWork&) = delete;
    FileWork& operator=(const FileWork&) = delete;
    virtual ~FileWork() = default;

    virtual TickResult Tick(Clock::time_point now) = 0;
    // Ends every converter; an output whose converter has finished is still the user's.
    virtual void Stop() = 0;
    // False when nothing changed.
    virtual bool Pause() = 0;
    virtual bool Resume() = 0;
    // The window closes: nothing the converters started outlives it.
    virtual void Close() = 0;
    // The session ends, or the program is told to end by somebody else than the user: the
    // converters end and what they were writing goes, but what is finished is left for the
    // next start to go on from.
    virtual void Leave() { Close(); }

    // Under way from its start until it has an outcome.
    virtual bool Active() const = 0;
    virtual JobOutcome Outcome() const = 0;
    // A short step (a listing, a check, a join) that the window looks at more often than its
    // tick.
    virtual bool LookSoon() const = 0;
    // A converter has exited and a tick would move the work on.
    virtual bool Due() = 0;
    // The share done; nothing while it is not known.
    virtual std::optional<double> Fraction() const = 0;
    // The share of it an interrupted run had done, kept rather than converted now.
    virtual double KeptShare() const { return 0; }
    // The input's length, once it is known.
    virtual std::optional<double> Length() const = 0;
    // How many converters it keeps busy now; a run's width counts these.
    virtual std::size_t Converters() const = 0;
    // The job that speaks for the file: its outcome's reason, its output and its converter.
    virtual const ConversionJob* LeadJob() const = 0;

    // Once the input's listing has chosen parts, what the file's run goes on with, in this
    // work's place (given once); nothing for any other work.
    virtual std::shared_ptr<PartsSetup> TakeParts() { return nullptr; }
};

}  // namespace job
