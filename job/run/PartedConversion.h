#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "log/QueueLog.h"
#include "output/OutputFile.h"
#include "run/ConversionJob.h"

// One file converted in parts (PartsPlan.h): every part's converter and the sound's at once,
// each a ConversionJob whose messages are a section of the log, as a queue's files are; then
// one converter that joins them into the reserved output, with the file's own output check
// and report. A part that fails fails the file with its reason. A part that ends short of its
// range (an input whose times were not what its listing said) would leave a gap or a repeat
// at its seam: the file is then converted as one, from its start. The parts are the job's own
// files: they are removed at every end.
namespace job {

struct PartsSetup {
    struct Step {
        JobRequest request;
        std::string header;             // the first line of its section
        std::optional<double> reaches;  // a video part's length: what it must reach, in seconds
        double weight = 0;              // its share of the bar
        bool video = true;              // a part of the picture; false for the sound
    };
    std::vector<Step> parts;                             // the video parts in order, then the sound
    Step join;                                           // into the reserved output
    Step whole;                                          // the file as one converter
    double frame = 0;                                    // one output frame, in seconds
    std::vector<std::shared_ptr<OutputFile>> own_files;  // the parts and their list
};

class PartedConversion {
  public:
    using Clock = ConversionJob::Clock;
    using JobFactory = std::function<std::unique_ptr<ConversionJob>()>;

    PartedConversion(PartsSetup setup, JobFactory make_job, QueueLog::Sink sink);
    ~PartedConversion();  // removes the parts
    PartedConversion(const PartedConversion&) = delete;
    PartedConversion& operator=(const PartedConversion&) = delete;

    // Starts every part's converter. False when one could not start: the file has then ended.
    bool Start(Clock::time_point now);
    ConversionJob::TickResult Tick(Clock::time_point now);

    void Stop();
    bool Pause();
    bool Resume();
    void Close();

    bool Active() const { return stage_ != Stage::Ended; }
    // The end of the parts, the join and its output check are short steps, looked at more
    // often (as listings are).
    bool Listing() const;
    std::optional<double> Fraction() const;
    // The job whose outcome and reason are the file's: the join's (or the whole file's) once
    // it has started, the part that failed, else the first part.
    const ConversionJob* Face() const;

    static constexpr double kJoinWeight = 0.03;

  private:
    enum class Stage { Parts, Join, Ended };
    std::unique_ptr<ConversionJob> MakeJob(std::size_t section);
    void PartsEnded(Clock::time_point now);
    bool StartLast(PartsSetup::Step& step, std::size_t section, Clock::time_point now);
    void RemoveParts();
    bool EveryJob(bool (ConversionJob::*ask)());

    PartsSetup setup_;
    JobFactory make_job_;
    QueueLog log_;
    std::vector<std::unique_ptr<ConversionJob>> parts_;
    std::unique_ptr<ConversionJob> last_;  // the join, or the whole file
    const ConversionJob* failed_ = nullptr;
    Stage stage_ = Stage::Parts;
    bool stopping_ = false;
    bool paused_ = false;
    bool whole_ = false;  // last_ converts the whole file
};

}  // namespace job
