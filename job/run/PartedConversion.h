#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "log/QueueLog.h"
#include "media/PartsPlan.h"
#include "output/OutputFile.h"
#include "output/OwnFolder.h"
#include "output/RunRecord.h"
#include "run/ConversionJob.h"
#include "run/FileWork.h"

// One file converted in parts (PartsPlan.h): the width of the parts' converters at a time, in
// order, the next starting as one ends whole, and the sound's beside them, each a
// ConversionJob whose messages are a section of the log, as a queue's files are; then one
// converter that joins them into the reserved output, with the file's own output check and
// report. A part that ends short of its range (an input whose times were not what its listing
// said) would leave a gap or a repeat at its seam, and a part or a join that found the disk
// full needs the parts' room: the file is then converted as one, from its start, and the
// parts not started yet never are. Any other failure of a part fails the file with its
// reason. The parts are the job's own files: they are removed, and let go, at every end.
namespace job {

struct PartsSetup {
    // One converter of the file's: a part, the sound, the join or the whole file.
    struct Piece {
        JobRequest request;
        std::string header;             // the first line of its section
        std::optional<double> reaches;  // a video part's length: what it must reach, in seconds
        double weight = 0;              // its share of the bar
        bool video = true;              // a part of the picture; false for the sound
        // A part an interrupted run left: opened and counted by check first, and converted
        // by request only where it is not what its range planned.
        std::optional<EndedPart> kept;
        std::optional<JobRequest> check;
    };
    std::vector<Piece> parts;                            // the video parts in order, then the sound
    std::size_t width = 0;                               // video parts at once; 0: every one
    Piece join;                                          // into the reserved output
    Piece whole;                                         // the file as one converter
    double frame = 0;                                    // one output frame, in seconds
    std::optional<double> length;                        // the input's
    std::vector<std::shared_ptr<OutputFile>> own_files;  // the parts and their list
    RecordedFiles recorded;                 // they, in the run's record until they are removed
    RecordedFiles recorded_folder;          // their folder, the same
    std::shared_ptr<OwnFolder> own_folder;  // they are in; removed after them
    std::shared_ptr<HeldInput> input;       // what every converter reads
    // The plan as the run's journal keeps it, with the parts that have ended; told to
    // note_parts (where set) as it changes, so that a crash keeps them for the next start.
    JournalParts journal;
    std::function<void(const JournalParts&)> note_parts;
    // Going on from an interrupted run: the join's list is written once the kept parts are
    // checked, naming each kept part (listed_kept) or the part converted now (listed).
    std::optional<PartsLayout> list_layout;
    std::vector<std::string> listed;
    std::vector<std::string> listed_kept;
    std::vector<std::shared_ptr<HeldInput>> kept_held;  // the kept parts, held to be read
    std::vector<RecordedFile> kept_files;               // they and their folder, as recorded
};

class PartedConversion : public FileWork {
  public:
    using JobFactory = std::function<std::unique_ptr<ConversionJob>()>;

    PartedConversion(PartsSetup setup, JobFactory make_job, QueueLog::Sink sink);
    ~PartedConversion() override;  // removes the parts

    // Starts the first parts' converters and the sound's. False when one could not start: the
    // file has then ended.
    bool Start(Clock::time_point now);
    TickResult Tick(Clock::time_point now) override;

    void Stop() override;
    // The parts that have ended stay, in the run's record, with the reserved output.
    void Leave() override;
    bool Pause() override;
    bool Resume() override;
    void Close() override;

    bool Active() const override;
    JobOutcome Outcome() const override;
    // The end of the last parts, the join and its output check are short steps, looked at
    // more often (as listings are).
    bool LookSoon() const override;
    bool Due() override;
    std::optional<double> Fraction() const override;
    double KeptShare() const override;
    std::optional<double> Length() const override { return setup_.length; }
    std::size_t Converters() const override;
    // The join's (or the whole file's) once it has started, the part that failed, else the
    // first part.
    const ConversionJob* LeadJob() const override;

    // True when it goes on from the parts an interrupted run left.
    bool GoesOn() const { return setup_.list_layout.has_value(); }

    static constexpr double kJoinWeight = 0.03;

  private:
    // Join and Whole last as long as their converter's job: Whole when the parts did not
    // meet, and one converter converts the file from its start. Ended: without either.
    enum class Stage { Parts, Join, Whole, Ended };
    std::unique_ptr<ConversionJob> MakeJob(std::size_t section);
    void PartsEnded(Clock::time_point now);
    void AsOne(const std::string& why, Clock::time_point now);
    bool JoinOutOfRoom(Clock::time_point now);
    // The join found the disk full and the file as one has not started: the reserved output
    // is the file's to remove.
    bool JoinLeftToOne() const {
        return stage_ == Stage::Join && out_of_room_ && setup_.whole.request.file;
    }
    // Ends the parts still running, without a line of theirs: the file's end says why.
    void EndParts();
    // The parts not started yet, the width at a time, in order, unless the file is being given
    // up or converted as one. A kept part whose check found it not whole is one of them.
    void StartPending(Clock::time_point now);
    std::optional<std::size_t> NextToStart() const;
    bool StartPiece(std::size_t index, Clock::time_point now);
    bool GivingUp() const { return failed_ || stopping_ || out_of_room_ || short_part_; }
    std::size_t Width() const;
    // Their sections end empty, so that the file's last lines follow.
    void FinishUnstarted();
    void StartLast(PartsSetup::Piece& piece, std::size_t section, Stage stage,
                   Clock::time_point now);
    void RemoveParts();
    void NoteEnded(std::size_t part);
    void PartChecked(std::size_t part, Clock::time_point now);
    bool WriteList();
    bool EveryJob(bool (ConversionJob::*ask)());

    PartsSetup setup_;
    JobFactory make_job_;
    QueueLog log_;
    // One a piece; none until it starts. A kept part's is its check, while and after it runs.
    std::vector<std::unique_ptr<ConversionJob>> parts_;
    // Parts an interrupted run left: being checked, and kept once the check found them whole.
    std::vector<bool> checking_;
    std::vector<bool> kept_;
    std::vector<std::shared_ptr<bool>> whole_;
    bool left_ = false;                    // its finished parts are left for the next start
    std::unique_ptr<ConversionJob> last_;  // the join, or the whole file
    const ConversionJob* failed_ = nullptr;
    Stage stage_ = Stage::Parts;
    bool stopping_ = false;
    bool stopped_ = false;  // by Stop, where no converter of the file's says so
    // A part or the join found the disk full: the file is converted as one.
    bool out_of_room_ = false;
    // A part ended short of its range: the file is converted as one.
    bool short_part_ = false;
    bool paused_ = false;
};

}  // namespace job
