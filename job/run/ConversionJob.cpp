#include "run/ConversionJob.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <filesystem>
#include <thread>
#include <type_traits>

#include "base/FileChecks.h"
#include "base/LogText.h"
#include "base/Paths.h"
#include "base/Words.h"
#include "media/FailureReason.h"

namespace job {

namespace {

// How long closing waits for a killed converter to end, so that its partial output can be
// removed (Windows cannot remove a file that is still open).
constexpr auto kEndAfterTerminate = std::chrono::seconds(2);

std::size_t LineBreaks(std::string_view text) {
    return std::size_t(std::count(text.begin(), text.end(), '\n')) +
           std::size_t(std::count(text.begin(), text.end(), '\r'));
}

// The path as the log names it: a relative one from the current folder, so that the line
// says where the file is, and a name that holds a line break stays on its line.
std::string AbsoluteText(const std::string& path) {
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(PathFromUtf8(path), ec);
    if (ec) {
        return DefusedName(path);
    }
#ifdef _WIN32
    const std::u8string text = absolute.u8string();
    return DefusedName(std::string(text.begin(), text.end()));
#else
    return DefusedName(absolute.string());
#endif
}

// What FFmpeg says when it could not write or finish the output, although it may still exit
// with 0: a full disk while writing an MP4's index ends in a file that does not play.
constexpr std::string_view kOutputErrors[] = {
    "Error writing trailer", "Error closing file", "No space left on device",
    "Disk quota exceeded",   "File too large",     "Input/output error",
};

// Whether path leads to the place that is now: the same, links resolved.
bool SamePlace(const std::string& now, const std::string& path) {
#ifdef _WIN32
    (void)now;
    (void)path;
    return true;  // nobody moves a file there, nor its folder, while the job holds it
#else
    std::error_code ec;
    const std::filesystem::path resolved =
        std::filesystem::weakly_canonical(std::filesystem::absolute(PathFromUtf8(path), ec), ec);
    return !ec && resolved == PathFromUtf8(now);
#endif
}

bool FolderExists(const std::string& path) {
    const std::string folder = FolderPart(path);
    std::error_code ec;
    return folder.empty() || std::filesystem::is_directory(PathFromUtf8(folder), ec);
}

}  // namespace

ConversionJob::ConversionJob(ProcessFactory make_process, LogSink sink, std::size_t read_chunk)
    : make_process_(std::move(make_process)), read_chunk_(read_chunk), log_(std::move(sink)) {}

ConversionJob::~ConversionJob() = default;

bool ConversionJob::Start(JobRequest request, Clock::time_point now) {
    (void)now;
    assert(state_ == JobState::Idle);  // a job is made for one request
    output_ = std::move(request.output);
    file_ = std::move(request.file);
    check_ = std::move(request.check);
    report_ = request.report;
    keep_when_full_ = request.keep_when_full;
    owner_says_full_ = request.owner_says_full;
    const ConverterCommand* first = nullptr;  // the converter that starts now
    JobState starting = JobState::Running;
    if (auto* at_once = std::get_if<ConvertAtOnce>(&request.start)) {
        input_ = std::move(at_once->input);
        if (at_once->length) {
            progress_.SetDuration(at_once->length);
        } else if (input_) {
            progress_.SetDuration(input_->duration);
        }
        first = &at_once->command;
    } else if (auto* list_first = std::get_if<ListFirst>(&request.start)) {
        plan_ = std::move(list_first->plan);
        first = &list_first->probe;
        ListedAs(list_first->probe);
        starting = JobState::Probing;
    } else {
        auto& listed = std::get<ListedAhead>(request.start);
        plan_ = std::move(listed.plan);
        state_ = JobState::Running;  // under way while it plans
        return StartPlanned(listed.listed);
    }
    if (!StartConverter(*first)) {
        // The name was reserved for this job alone; nothing will write there now.
        RemoveOutput();
        End(JobOutcome::CannotStart);
        return false;
    }
    state_ = starting;
    return true;
}

// How the probe was given the file, which its reason for a file it cannot open names.
void ConversionJob::ListedAs(const ConverterCommand& listing) {
    listed_as_ = listing.listed.empty() ? std::string() : listing.listed.front();
}

bool ConversionJob::StartConverter(const ConverterCommand& command) {
    std::unique_ptr<ConverterProcess> process = job::StartConverter(make_process_, command);
    if (!process) {
        return false;
    }
    process_ = std::move(process);
    decoder_ = ConverterTextDecoder();
    return true;
}

// The probe's listing is kept, not shown: the conversion's own messages list the input again.
// Once the probe has exited and everything it wrote is read, the conversion is planned from
// the listing and started in the same tick.
// Reads a tick's share of a listing; true once the probe has exited and all of it is read,
// with whatever it started ended and its JSON in listing_ (one byte more than a listing holds
// at most, so that a flood is never whole).
bool ConversionJob::ReadListing(const std::optional<ConverterExit>& exit) {
    std::size_t read = 0;
    while (read < read_budget_ && process_->BytesWaiting() > 0) {
        const std::string chunk = process_->Read(read_chunk_);
        read += chunk.size();
        if (listing_.size() <= kMaxListingBytes) {
            listing_ += chunk.substr(0, kMaxListingBytes + 1 - listing_.size());
        }
        if (chunk.size() < read_chunk_) {
            break;
        }
    }
    if (!exit || process_->BytesWaiting() > 0) {
        return false;
    }
    process_->Terminate();  // whatever it started ends with it
    // Killed or crashed, it listed nothing whole.
    if (exit->unknown || exit->signal != 0 || exit->code > 1 || exit->code < 0) {
        listing_.clear();
    }
    return true;
}

void ConversionJob::ReadProbe(const std::optional<ConverterExit>& exit, TickResult& result) {
    if (!ReadListing(exit)) {
        return;
    }
    const MediaInfo input = ParseProbeListing(listing_, listed_as_);
    listing_.clear();
    StartPlanned(input);
    result.ended = !Active();
}

// The conversion planned from the input's listing, started. False when its converter could
// not be started; a refusal ends the job as well, and parts hand the file on.
bool ConversionJob::StartPlanned(const MediaInfo& input) {
    input_ = input;
    PlannedCommand planned = plan_(input);
    plan_ = nullptr;  // it shares the job's file
    if (const auto* refusal = std::get_if<Refusal>(&planned)) {
        reason_ = refusal->reason;
        RemoveOutput();
        End(JobOutcome::Refused);
        return true;
    }
    if (auto* parts = std::get_if<std::shared_ptr<PartsSetup>>(&planned)) {
        // The reserved output stays: the parts' join writes it.
        parts_ = std::move(*parts);
        file_.reset();
        process_.reset();
        state_ = JobState::HandedOn;
        return true;
    }
    if (!StartConverter(std::get<ConverterCommand>(planned))) {
        RemoveOutput();
        process_.reset();
        End(JobOutcome::CannotStart);
        return false;
    }
    progress_.SetDuration(input_->duration);
    state_ = JobState::Running;
    return true;
}

ConversionJob::TickResult ConversionJob::Tick(Clock::time_point now) {
    TickResult result;
    if (state_ == JobState::Stopping) {
        // What a stopped converter left in its pipe is not read: a pipe full of tiny lines
        // would take many ticks, and Stop is to take effect at once.
        if (const std::optional<ConverterExit> exit = process_->Exit()) {
            OnExit(*exit);
            process_.reset();
            result.ended = true;
            return result;
        }
    }
    // Whether the converter has exited is learnt before its pipe is read: then everything it
    // wrote is in the pipe, and once that is read the tick that read it ends the job, instead
    // of the one after it.
    std::optional<ConverterExit> exit;
    if (state_ == JobState::Running || state_ == JobState::Stopping ||
        state_ == JobState::Probing) {
        exit = process_->Exit();
    }
    // A paused job starts no converter: the listing that ended as it was paused is read,
    // and the conversion planned from it, once it is resumed.
    if (state_ == JobState::Probing) {
        if (!paused_) {
            ReadProbe(exit, result);
        }
        return result;
    }
    if (state_ == JobState::Verifying) {
        TickCheck();
        result.ended = state_ == JobState::Ended;
        return result;
    }
    ReadConverterText(result);
    if (!Active() || process_->BytesWaiting() > 0) {
        return result;  // more is waiting (over a tick's share, or just written): it comes first
    }
    if (state_ == JobState::Running || state_ == JobState::Stopping) {
        if (!exit) {
            return result;
        }
        // Nothing is waiting: what the decoder still holds is the converter's last word.
        const std::string unfinished = decoder_.Flush();
        if (!unfinished.empty()) {
            CleanLog(unfinished);
        }
        OnExit(*exit);
    }
    // Hung up and then empty: whatever the converter started wrote its last before that.
    if (state_ == JobState::Draining && !process_->Lingering() && process_->BytesWaiting() == 0) {
        state_ = JobState::Measuring;
    }
    if (state_ == JobState::Measuring) {
        MeasureOutput(now);
    }
    result.ended = state_ == JobState::Ended;
    return result;
}

void ConversionJob::TickCheck() {
    switch (verifying_) {
        case Verifying::GivenUp:
            ReportWritten();
            break;
        case Verifying::OwnConverter:
            ReadVerification(process_->Exit());
            break;
        case Verifying::RunsCheck:
            break;  // Checked moves it on
    }
}

// A tick's share of what the converter wrote, into the log; while the job is under way also
// into the progress and the tail a failure's reason is read from. What comes after the end is
// shown, but it never changes how the job ended.
void ConversionJob::ReadConverterText(TickResult& result) {
    const std::string text = ReadPipeText();
    if (text.empty()) {
        return;
    }
    result.read = true;
    if (Active()) {
        progress_.Feed(text);
        result.progress = true;
        tail_ += text;
        NoteOutputErrors(text.size());
        if (tail_.size() > 2 * kFailureTailBytes) {
            tail_.erase(0, tail_.size() - kFailureTailBytes);
        }
    }
    CleanLog(text);
}

void ConversionJob::OnExit(const ConverterExit& exit) {
    // What a stopped or failed converter left is never a result; whatever it started is
    // ended with it, so that nothing writes there afterwards.
    if (state_ == JobState::Stopping) {
        process_->Terminate();
        RemoveOutput();
        if (say_stopped_) {
            AddLogLine(Words::tr("Conversion stopped."));
        }
        End(JobOutcome::Stopped);
        return;
    }
    if (!exit.Succeeded() || output_error_) {
        process_->Terminate();
        out_of_room_ = SaysOutOfRoom(tail_);
        if (!out_of_room_ || !keep_when_full_) {
            RemoveOutput();
        }
        reason_ = FailureReason(tail_, exit.signal == 0 && !exit.unknown);
        // A converter that exited with 0 after an error about its output failed all the same;
        // its exit code says nothing then.
        if (exit.Succeeded() && reason_.empty()) {
            reason_ = Words::tr("the output could not be finished");
        }
        if (!out_of_room_ || !owner_says_full_) {
            AddLogLine(FailureLine(exit, reason_));
        }
        End(JobOutcome::Failed);
        return;
    }
    state_ = JobState::Draining;
}

// Only the text just added, and the end of what came before it, is searched: a message split
// between two reads is still found, and a tick's cost stays in proportion to what it read.
void ConversionJob::NoteOutputErrors(std::size_t new_bytes) {
    if (output_error_) {
        return;
    }
    constexpr std::size_t kLongestError = 32;
    const std::size_t from = tail_.size() - std::min(tail_.size(), new_bytes + kLongestError);
    const std::string_view recent = std::string_view(tail_).substr(from);
    for (const std::string_view error : kOutputErrors) {
        if (recent.find(error) != std::string_view::npos) {
            output_error_ = true;
            return;
        }
    }
}

// True when the output is still where the job wrote it (the job's own file, wherever it was
// moved), the output's path updated to it; else the job has ended with what happened to it.
bool ConversionJob::OutputStillThere() {
    const std::string shown = AbsoluteText(output_);
    if (file_) {
        // What the converter wrote went into the job's own file, wherever that is now; what
        // stands at its old path may be somebody else's and is left alone.
        const std::optional<std::string> now = file_->CurrentPath();
        if (!now) {
            if (!FolderExists(output_)) {
                AddLogLine(Words::tr("The output folder is gone: %1", {FolderPart(shown)}));
            } else if (EntryExists(output_)) {
                AddLogLine(
                    Words::tr("The output file was replaced while it was written: %1", {shown}));
            } else {
                AddLogLine(
                    Words::tr("The output file was removed while it was written: %1", {shown}));
            }
            End(JobOutcome::NoOutput);
            return false;
        }
        if (!SamePlace(*now, output_)) {
            AddLogLine(
                Words::tr("The output file was moved while it was written, from %1.", {shown}));
            output_ = *now;
        }
        return true;
    }
    if (!EntryExists(output_)) {
        if (!FolderExists(output_)) {
            AddLogLine(Words::tr("The output folder is gone: %1", {FolderPart(shown)}));
        }
        End(JobOutcome::NoOutput);
        return false;
    }
    if (!IsOwnRegularFile(output_)) {
        AddLogLine(Words::tr("The output is not a file: %1", {shown}));
        End(JobOutcome::NoOutput);
        return false;
    }
    return true;
}

void ConversionJob::MeasureOutput(Clock::time_point now) {
    if (!OutputStillThere()) {
        return;
    }
    std::error_code error;
    const std::uintmax_t size = file_ ? file_->Size(error) : FileSizeOf(output_, error);
    if (error) {
        if (!size_failing_since_) {
            size_failing_since_ = now;
        }
        if (now - *size_failing_since_ < kSizeRetry) {
            return;  // tried again on the following ticks
        }
        AddLogLine(Words::tr("Can't read the size of output file %1: %2.",
                             {AbsoluteText(output_), error.message()}));
        End(JobOutcome::NoOutput);
        return;
    }
    if (size == 0) {
        AddLogLine(Words::tr("Can't create output file."));
        RemoveOutput();
        End(JobOutcome::NoOutput);
        return;
    }
    if (std::holds_alternative<NoCheck>(check_)) {
        ReportWritten();
        return;
    }
    if (!paused_) {  // else looked at once the job is resumed
        StartCheck();
    }
}

// The converter opens the finished file as an input (a few milliseconds of reading its header
// and index), or the job waits for its run's check to do so.
void ConversionJob::StartCheck() {
    listing_.clear();
    if (std::holds_alternative<RunsCheck>(check_)) {
        verifying_ = Verifying::RunsCheck;
        state_ = JobState::Verifying;
        return;
    }
    const ConverterCommand& check = std::get<OwnCheck>(check_).command;
    ListedAs(check);
    if (StartConverter(check)) {
        verifying_ = Verifying::OwnConverter;
        state_ = JobState::Verifying;
        return;
    }
    AddLogLine(Words::tr("The output could not be checked: the converter did not start again."));
    ReportWritten();
}

void ConversionJob::ReadVerification(const std::optional<ConverterExit>& exit) {
    if (!ReadListing(exit)) {
        return;
    }
    const MediaInfo written = ParseProbeListing(listing_, listed_as_);
    listing_.clear();
    Verified(written);
}

void ConversionJob::Checked(const std::optional<MediaInfo>& written) {
    if (!AwaitingCheck()) {
        return;
    }
    if (!written) {
        AddLogLine(
            Words::tr("The output could not be checked: the converter did not start again."));
        ReportWritten();
        return;
    }
    Verified(*written);
}

void ConversionJob::Verified(const MediaInfo& written) {
    if (written.readable && !written.streams.empty()) {
        ReportWritten();
        return;
    }
    RemoveOutput();
    reason_ = Words::tr("the output does not open");
    AddLogLine(FailureLine(ConverterExit{}, reason_));  // the converter itself succeeded
    End(JobOutcome::Failed);
}

void ConversionJob::ReportWritten() {
    if (!report_) {
        End(JobOutcome::Written);
        return;
    }
    AddLogLine(Words::tr("Output file: %1", {AbsoluteText(output_)}));
    if (const std::optional<std::string> line = ShortLine()) {
        AddLogLine(*line);
        End(JobOutcome::Short);
        return;
    }
    End(JobOutcome::Written);
}

// A converter that exits successfully before the end of its input (a file still being
// copied, or cut short) leaves an output shorter than the input, which it does not say.
std::optional<std::string> ConversionJob::ShortLine() const {
    const std::optional<double> input = progress_.Duration();
    const std::optional<double> output = progress_.Position();
    // The converter's last position is that of its last progress line, which can lag the end
    // of a short clip by a few frames: a second is allowed as well.
    if (!input || !output || *input <= 0 || *output >= kShortShare * *input ||
        *input - *output < kShortMargin) {
        return std::nullopt;
    }
    const int percent = static_cast<int>(100 * *output / *input);
    return Words::tr("The output is shorter than the input: %1 of %2 (%3%).",
                     {ClockText(*output), ClockText(*input), std::to_string(percent)});
}

void ConversionJob::End(JobOutcome outcome) {
    state_ = JobState::Ended;
    paused_ = false;
    outcome_ = outcome;
    // The file is the user's now: held open on Windows it could not be renamed or deleted.
    file_.reset();
    plan_ = nullptr;  // it may share the file
}

// True once the converter itself has exited successfully, seen or not yet seen by a tick.
bool ConversionJob::ConverterFinished() {
    if (state_ == JobState::Draining || state_ == JobState::Measuring ||
        state_ == JobState::Verifying) {
        return true;
    }
    if (state_ != JobState::Running) {
        return false;
    }
    const std::optional<ConverterExit> exit = process_->Exit();
    return exit && exit->Succeeded();
}

void ConversionJob::Stop() {
    if (!Active() || state_ == JobState::Stopping) {
        return;
    }
    const bool finished = ConverterFinished();
    if (paused_) {
        paused_ = false;  // ended, not resumed: killing needs no resume, but it is let go
        process_->Resume();
    }
    process_->Terminate();
    if (state_ == JobState::Verifying) {
        verifying_ = Verifying::GivenUp;  // the look at the finished file, not the file
    }
    if (finished) {
        return;  // what it started is ended; its output is the user's and is checked as usual
    }
    state_ = JobState::Stopping;
}

void ConversionJob::StopUnsaid() {
    say_stopped_ = false;
    Stop();
}

bool ConversionJob::Pause() {
    if (!Active() || paused_ || state_ == JobState::Stopping || !process_) {
        return false;
    }
    // Its converter has ended; the run pauses the check it waits for. A converter that has
    // exited cannot be suspended, nor needs to be: the job is paused where it is.
    if (!AwaitingCheck() && !process_->Suspend() && !process_->Exit()) {
        AddLogLine(Words::tr("The converter could not be paused; the conversion goes on."));
        return false;
    }
    paused_ = true;
    AddLogLine(Words::tr("Conversion paused."));
    return true;
}

bool ConversionJob::Resume() {
    if (!paused_) {
        return false;
    }
    paused_ = false;
    if (process_ && !AwaitingCheck()) {
        process_->Resume();
    }
    if (Active()) {
        AddLogLine(Words::tr("Conversion resumed."));
    }
    return true;
}

void ConversionJob::Close() {
    if (!Active()) {
        return;
    }
    const bool unfinished = !ConverterFinished();
    if (paused_) {
        paused_ = false;
        process_->Resume();
    }
    process_->Terminate();
    if (!unfinished) {
        return;  // the converter has finished: its output is the user's
    }
    const auto deadline = Clock::now() + kEndAfterTerminate;
    while (!process_->Exit() && Clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    RemoveOutput();
}

// The converter the job waits for is its own: it lists, converts, ends or looks at the output.
bool ConversionJob::OwnConverterRuns() const {
    return state_ == JobState::Running || state_ == JobState::Stopping ||
           state_ == JobState::Probing ||
           (state_ == JobState::Verifying && verifying_ == Verifying::OwnConverter);
}

bool ConversionJob::Due() {
    return OwnConverterRuns() && process_ && process_->Exit().has_value();
}

std::optional<double> ConversionJob::Fraction() const {
    if (!progress_.Fraction() && !progress_.Duration()) {
        return std::nullopt;
    }
    return progress_.Fraction().value_or(0);
}

std::optional<double> ConversionJob::Length() const {
    if (input_ && input_->duration) {
        return input_->duration;
    }
    return std::nullopt;
}

// A finished output that is only being opened once more keeps no core busy for long.
std::size_t ConversionJob::Converters() const {
    return Active() && state_ != JobState::Verifying ? 1 : 0;
}

void ConversionJob::RemoveOutput() {
    if (file_) {
        file_->Remove();
    }
}

std::string ConversionJob::ReadPipeText() {
    if (!process_) {
        return {};
    }
    std::string bytes;
    std::size_t lines = 0;
    while (bytes.size() < read_budget_ && lines < line_budget_ && process_->BytesWaiting() > 0) {
        const std::string chunk = process_->Read(read_chunk_);
        bytes += chunk;
        lines += LineBreaks(chunk);
        if (chunk.size() < read_chunk_) {
            break;
        }
    }
    return bytes.empty() ? std::string() : decoder_.Decode(bytes);
}

void ConversionJob::CleanLog(std::string_view piece) {
    if (forward_) {
        forward_(false, piece);
        return;
    }
    log_.Clean(piece);
}

void ConversionJob::AddLogLine(std::string_view line) {
    if (forward_) {
        forward_(true, line);
        return;
    }
    log_.AddLine(line);
}

void ConversionJob::ClearLog() {
    log_.Clear();
}

}  // namespace job
