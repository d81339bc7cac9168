#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Direction.h"
#include "base/FileChecks.h"
#include "base/Words.h"
#include "output/OutputFile.h"

// The record a running instance keeps of the files it makes beside an output (the reserved
// output, the parts, the join's list), so that what a killed or crashed instance left can be
// found at the next start and removed: only the files its record names, and only while each
// is still the very file it made. A file named like one of ours that the record does not name,
// or that is not the file it names, is never touched.
//
// One record per instance, in the user's state folder: run-ID.record, rewritten whole (beside,
// flushed, renamed) at every change, and run-ID.lock, held for as long as the instance runs,
// so that another instance never cleans up after one that is still running.
namespace job {

enum class MadeKind {
    Output,  // the reserved output: removed only while it is still empty
    Part,    // a part, the sound or the list: removed while it is the file that was made
    Folder,  // the parts' folder: removed once its files are, while it is empty and itself
};

struct RecordedFile {
    MadeKind kind = MadeKind::Part;
    std::string path;
    std::optional<EntryStamp> made;  // nothing while it is only about to be made
    bool operator==(const RecordedFile&) const = default;
};

// What identifies an input between two starts: another file of the same size and time moved
// in under its name, or one rewritten in place, is another input.
struct InputIdentity {
    std::uintmax_t size = 0;
    std::int64_t written = 0;  // the platform's own ticks
    std::uint64_t device = 0;
    std::uint64_t index = 0;
    std::uint64_t changed = 0;
    bool operator==(const InputIdentity&) const = default;
};
std::optional<InputIdentity> IdentityOf(const std::string& path);

// Writing: its converter is writing its output (the reserved file's stamp recorded); Checking:
// its converter has ended and its output waits for its check (its stamp as written).
enum class JournalOutcome { Waiting, Writing, Checking, Converted, Failed, Refused };

// A part whose converter ended and whose file was flushed, with what its check counted.
struct EndedPart {
    std::size_t index = 0;
    std::string path;
    EntryStamp made;
    long long frames = 0;
    double seconds = 0;
    bool operator==(const EndedPart&) const = default;
};

// A file's plan of parts: each part's range of output frames at the plan's rate.
struct JournalParts {
    double rate = 0;
    std::vector<std::pair<long long, std::optional<long long>>> ranges;
    std::vector<EndedPart> ended;
    bool operator==(const JournalParts&) const = default;
};

struct JournalFile {
    std::string input;
    std::optional<InputIdentity> identity;
    JournalOutcome outcome = JournalOutcome::Waiting;
    std::string output;                         // empty before its name is chosen
    std::optional<std::uintmax_t> output_size;  // once converted
    // Which file it wrote there (the reserved file while Writing): only that very file is kept
    // or removed.
    std::optional<EntryStamp> output_made;
    std::optional<JournalParts> parts;
    // Its folder below the folder it was taken from, which its output's tree keeps; empty for
    // a file taken by itself.
    std::string subfolder;
    bool operator==(const JournalFile&) const = default;
};

// What a run was asked and how far it got, for the next start to go on from.
struct JournalRequest {
    Direction direction = Direction::XvidToVideo;
    int format_index = -1;
    std::string output_folder;  // empty: each input's own folder
    bool operator==(const JournalRequest&) const = default;
};

struct Journal {
    std::optional<JournalRequest> request;  // none: the run has no work to go on with
    std::vector<JournalFile> files;
    bool operator==(const Journal&) const = default;
};

// The record's text: one JSON object with the format's name and version, the run's own files
// and its journal, then a line break, so that a text cut at any byte is never read as whole.
inline constexpr int kRecordVersion = 2;
std::string RecordText(const std::vector<RecordedFile>& files, const Journal& journal = {});
struct ReadRecord {
    std::vector<RecordedFile> files;
    Journal journal;
    bool operator==(const ReadRecord&) const = default;
};
// Said of a record that is not whole or not of this version: nothing of it is trusted.
inline constexpr const char* kRecordDamagedMessage = Words::Later(
    "The record of an interrupted run is cut short or damaged: nothing of it is trusted.");
inline constexpr const char* kRecordVersionMessage = Words::Later(
    "The record of an interrupted run was written by another version of the program: nothing "
    "of it is trusted.");
// The whole record, or why it is refused (one of the messages above).
struct RecordReading {
    std::optional<ReadRecord> record;
    const char* refusal = nullptr;
};
RecordReading ReadWholeRecord(std::string_view text);
// Nothing for a text that is not a whole record of this version: nothing is trusted then.
std::optional<std::vector<RecordedFile>> ReadRecordText(std::string_view text);

// True when what is at a recorded path now is still what the run made there.
bool StillWhatTheRunMade(const RecordedFile& recorded, const EntryStamp& now);
// True when what is at an output's name now is still the file reserved there (reserved its
// stamp then), as its converter left it: the same file, made at the same time, only grown.
bool StillTheOutputBeingWritten(const EntryStamp& reserved, const EntryStamp& now);

class RunRecord {
  public:
    using Id = std::uint64_t;

    // Takes a record of this instance's own in folder (made if need be); nothing when the
    // folder takes none.
    static std::unique_ptr<RunRecord> Begin(const std::string& folder);
    // An instance that ends in order has removed its files itself: its record goes too.
    ~RunRecord();
    RunRecord(const RunRecord&) = delete;
    RunRecord& operator=(const RunRecord&) = delete;

    // Each change is one rewrite of the record.
    std::vector<Id> Add(std::vector<RecordedFile> files);
    void Made(const std::vector<std::pair<Id, EntryStamp>>& made);
    void Forget(const std::vector<Id>& ids);

    // The journal's change, one rewrite too; owner is the run it is of.
    void Note(Journal journal, const void* owner = nullptr);
    // The run has ended for good: its journal goes, where it is still owner's.
    void EndWork(const void* owner);
    const Journal& Work() const { return journal_; }

    const std::string& Path() const { return path_; }
    std::vector<RecordedFile> Files() const;

    // From here on the record stays as it is, and stays when this instance ends, for the next
    // start: the lock alone goes.
    void Leave() { left_ = true; }
    bool Left() const { return left_; }

  private:
    RunRecord(std::string path, std::unique_ptr<HeldLock> lock);
    void Write();

    std::string path_;
    std::unique_ptr<HeldLock> lock_;
    std::map<Id, RecordedFile> files_;
    Journal journal_;
    const void* owner_ = nullptr;
    Id next_ = 1;
    bool left_ = false;
};

// Removes what every instance that has ended left in folder: the files its record names that
// are still the files it made, then its record and lock. An instance that still runs holds
// its lock and is left alone; with keep_work, so is a record whose journal has work to go on
// with, for the window to offer. The paths removed.
std::vector<std::string> RemoveWhatEndedRunsLeft(const std::string& folder, bool keep_work = false);

// The record of an ended instance whose journal has work to go on with, its lock held so that
// no other window offers it.
struct InterruptedRun {
    std::string record_path;
    std::unique_ptr<HeldLock> lock;
    ReadRecord record;
};
// The first such in folder; nothing when there is none. Where refused is given, it gets a line
// for each record of an ended instance that is refused (cut short, damaged, another version):
// its path and why, in the program's words; such a record is left as it is.
std::unique_ptr<InterruptedRun> TakeInterruptedRun(const std::string& folder,
                                                   std::vector<std::string>* refused = nullptr);
// Removes what it left that is still as it made it (its parts, its empty reserved outputs, the
// outputs its journal says were being written), then its record and lock; nothing else. The
// paths removed.
std::vector<std::string> RemoveInterrupted(InterruptedRun& run);
// The same files alone: the record stays, for a queue that goes on but may not start.
std::vector<std::string> RemoveInterruptedFiles(InterruptedRun& run);

// What an interrupted run left of a file in parts that going on may use: the plan, the parts
// that had ended and are still the very files written (ended; each is opened and counted again
// before it is trusted), and, as its record names them, their files and the parts' folder.
struct ResumedParts {
    JournalParts parts;
    std::vector<RecordedFile> files;
    std::optional<InputIdentity> identity;  // the input they were made of
};

// What going on does with each file of a journal: a converted output that is still the very
// file written (its stamp the one recorded), of an input that is still the same file, is kept;
// one whose converter had ended but whose check had not is checked first; anything else is
// converted, with why where it is converted again. A file at an output's name that is not the
// one written is somebody else's: left alone, the input takes the next name.
struct ResumeStep {
    std::string input;
    // A file in parts whose ended parts are still what the run made: only the rest is
    // converted.
    std::optional<ResumedParts> parts;
    bool kept = false;
    bool check = false;  // kept once its check passes; removed and converted again if not
    std::string output;  // the kept or checked output
    std::optional<EntryStamp> written;  // its stamp, which it must still have
    std::string why;                    // why a file converted before is converted again
    // The output of an input that changed, still the very file written: it goes before its
    // input is converted again, which then takes its name.
    std::string outdated;
};
std::vector<ResumeStep> PlanResume(const Journal& journal);
// The same with what the record says of a file in parts: its ended parts are kept where its
// input is still the same file and the parts' folder and each part are still what the run made;
// else why the file starts over.
std::vector<ResumeStep> PlanResume(const ReadRecord& record);
// The files the plan keeps leave the interrupted run's record: nothing removes them with it.
void KeepResumedParts(InterruptedRun& run, const std::vector<ResumeStep>& plan);
// Removes each recorded file that is still what the run made, the folders last, once empty.
std::vector<std::string> RemoveRecordedFiles(const std::vector<RecordedFile>& files);
// Removes each outdated output while it is still the very file written, as recorded.
void RemoveOutdated(const std::vector<ResumeStep>& plan, const Journal& journal);

// What the window's question says of it: "12 files to MP4 in /home/me/out: 5 converted".
std::string InterruptedText(const Journal& journal);

// $XDG_STATE_HOME/quarvel (by default ~/.local/state/quarvel); %LOCALAPPDATA%\Quarvel on
// Windows. Empty when the environment names none.
std::string StateFolder();

// The window's start: what ended instances left in folder is removed, and this instance's
// record is begun there, once for the process. Without it nothing is recorded.
void BeginRunRecord(const std::string& folder);
// Ends it as a clean exit does: its record and lock go.
void EndRunRecord();
// The session ends: this instance's record is left as it is now, for the next start.
void LeaveRunRecord();
RunRecord* ProcessRecord();

// Files of one job in the process's record, from just before they are made until they are
// gone; each step is one rewrite. Forgotten at the latest when this is destroyed.
class RecordedFiles {
  public:
    RecordedFiles() = default;
    // Notes the paths about to be made.
    static RecordedFiles Before(const std::vector<std::string>& paths);
    // Notes a file already made (the reserved output: only while it is empty is it the run's).
    static RecordedFiles Made(const OutputFile& file, MadeKind kind);
    // Notes a folder just made, as it was then.
    static RecordedFiles MadeFolder(const std::string& path, const std::optional<EntryStamp>& made);
    // Notes files an interrupted run made, as its record names them, that this run takes on.
    static RecordedFiles Taken(const std::vector<RecordedFile>& files);
    ~RecordedFiles();
    RecordedFiles(RecordedFiles&& other) noexcept;
    RecordedFiles& operator=(RecordedFiles&& other) noexcept;

    // The files made at the paths given, in their order.
    void Made(const std::vector<std::shared_ptr<OutputFile>>& files);
    // The files are gone, or are no longer the job's to remove.
    void Forget();

  private:
    std::vector<RunRecord::Id> paths_;
    std::vector<RunRecord::Id> ids_;
};

}  // namespace job
