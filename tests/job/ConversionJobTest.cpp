/*
 * Drives ConversionJob through its whole life with scripted converters in place of real processes,
 * and checks its state, outcome, log text and what becomes of the output file. A test and the
 * process object the job creates share one FakeConverterState: the test sets what the converter
 * says and how it ends, and the job notices at its next Tick, so Start comes first and changes
 * take effect tick by tick. Time is passed in by the caller, so nothing waits on a real clock for
 * the job's sake. The fixtures cover the two ways to start: converting at once, or listing the
 * input first, converting, and then opening the finished file. Further tests cover how the output
 * name is chosen and when the converter may overwrite it.
 */
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../support/FakeConverterProcess.h"
#include "TempFolder.h"
#include "base/FileChecks.h"
#include "base/Paths.h"
#include "run/ConversionJob.h"
#include "run/ConversionStart.h"

using job::ConversionJob;
using job::JobOutcome;
using job::JobState;
using namespace std::chrono_literals;

namespace {

// A job on a scripted converter, writing into a file it reserved in a fresh folder.
struct JobFixture {
    // Declared first so that it is destroyed last: the job, which holds the reserved output file,
    // is gone before the folder goes.
    TempFolder folder;
    // Shared with the process object the job makes, so the test can still change the script after
    // the job has taken that object over. The factory below keeps its own copy of the pointer.
    std::shared_ptr<FakeConverterState> converter = std::make_shared<FakeConverterState>();
    ConversionJob job{
        [state = converter] { return std::make_unique<FakeConverterProcess>(state); }};
    // The job's only notion of time: it starts at the clock's zero point and moves on only in
    // Tick.
    ConversionJob::Clock::time_point now{};
    std::string output;

    // Choosing the name also creates the empty output file, and that open file is moved into the
    // job request, so from here on the job decides whether it stays. The path is copied to output
    // first, because the tests look for the file after the job has ended or given it back. Returns
    // what the job's own Start says, false when the converter did not start.
    bool Start() {
        job::ConversionRequest request;
        request.look_first = false;  // the scripted converter is the conversion itself
        request.app_folder = folder.Folder();
        request.input = folder.Touch("clip.avi", 5);
        request.format_index = 3;
        job::ChosenName name = job::ChooseOutputName(request);
        output = name.output;
        return job.Start(job::MakeJobRequest(request, name.output, std::move(name.file)), now);
    }
    // Plays the converter's part of filling the file. It opens by path and truncates, so a second
    // call replaces the bytes instead of adding to them.
    void Write(std::size_t bytes) {
        std::ofstream(job::PathFromUtf8(output)) << std::string(bytes, 'x');
    }
    // Moves the time before it ticks, so two calls in a row never show the job the same moment.
    ConversionJob::TickResult Tick(std::chrono::milliseconds later = 100ms) {
        now += later;
        return job.Tick(now);
    }
    bool OutputThere() const { return job::EntryExists(output); }
    std::string Log() const { return job.Log().Text(); }
};

// Drops one closing line break first, or the search from the end would find that one and return an
// empty line. For "a\r\nb\r\n" the text becomes "a\r\nb", the last break is at 1, and the text
// from 3 on is "b". A log of one line comes back without its break, and an empty log as "".
std::string LastLine(std::string log) {
    if (log.ends_with("\r\n")) {
        log.resize(log.size() - 2);
    }
    const std::size_t at = log.rfind("\r\n");
    return at == std::string::npos ? log : log.substr(at + 2);
}

}  // namespace

// Every way a started job can go, as a script of what happens and the end it must reach.
TEST(ConversionJob, TransitionsToItsOutcome) {
    // The exit and linger events only change the script, and the job learns of them at the next
    // Tick. Stop and Close call the job directly, while Short sets text and ticks by itself. The
    // order within a row is therefore what is being tested.
    enum Event { Exit0, Exit1, Killed, ExitUnknown, Linger, LingerEnds, Stop, Close, Tick, Short };
    struct Case {
        const char* name;
        std::vector<Event> events;
        JobState state;
        JobOutcome outcome;
        bool file_kept;
        const char* last_line;  // the log's last line; "" for an empty log
    };
    // Rows that end in Close have no tick after it, so their state and outcome are still those
    // from before, and the file column shows what Close did on its own. An exit with 0 that came
    // before Stop or Close keeps the file, even though no tick had seen it yet. In the last row 47
    // of 120 seconds is 39.2 %, shown as 39%.
    const std::vector<Case> cases = {
        {"success", {Exit0, Tick}, JobState::Ended, JobOutcome::Written, true, "Output file: "},
        {"failure",
         {Exit1, Tick},
         JobState::Ended,
         JobOutcome::Failed,
         false,
         "Conversion failed (exit code 1)."},
        {"killed",
         {Killed, Tick},
         JobState::Ended,
         JobOutcome::Failed,
         false,
         "Conversion failed (killed by signal 9)."},
        {"end unknown is not a kill",
         {ExitUnknown, Tick},
         JobState::Ended,
         JobOutcome::Failed,
         false,
         "Conversion failed (how the converter ended could not be learnt)."},
        {"stop while running",
         {Stop, Tick},
         JobState::Ended,
         JobOutcome::Stopped,
         false,
         "Conversion stopped."},
        {"stop before the tick that sees a success",
         {Exit0, Stop, Tick},
         JobState::Ended,
         JobOutcome::Written,
         true,
         "Output file: "},
        {"close while running", {Close}, JobState::Running, JobOutcome::None, false, ""},
        {"close before the tick that sees a success",
         {Exit0, Close},
         JobState::Running,
         JobOutcome::None,
         true,
         ""},
        {"a child still holds the pipe",
         {Linger, Exit0, Tick, Tick},
         JobState::Draining,
         JobOutcome::None,
         true,
         ""},
        {"the child ends",
         {Linger, Exit0, Tick, LingerEnds, Tick},
         JobState::Ended,
         JobOutcome::Written,
         true,
         "Output file: "},
        {"stop while a child lingers keeps the output",
         {Linger, Exit0, Tick, Stop, Tick},
         JobState::Ended,
         JobOutcome::Written,
         true,
         "Output file: "},
        {"close while a child lingers keeps the output",
         {Linger, Exit0, Tick, Close},
         JobState::Draining,
         JobOutcome::None,
         true,
         ""},
        {"short output",
         {Short, Exit0, Tick},
         JobState::Ended,
         JobOutcome::Short,
         true,
         "The output is shorter than the input: 0:47 of 2:00 (39%)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JobFixture f;
        ASSERT_TRUE(f.Start());
        EXPECT_EQ(f.job.State(), JobState::Running);
        // The reserved file is empty until now. Nine bytes make it an output worth keeping, so
        // that a file that is gone at the end was removed by the job's decision.
        f.Write(9);
        for (Event event : c.events) {
            switch (event) {
                case Exit0:
                case Exit1:
                case Killed:
                case ExitUnknown:
                    f.converter->running = false;
                    // The fields are the exit code, the signal and a mark that the end could not
                    // be learnt. An unknown end carries code 0 and signal 0, just like a success,
                    // so the third field alone keeps it from being reported as one.
                    f.converter->exit = event == Exit0    ? job::ConverterExit{0, 0}
                                        : event == Exit1  ? job::ConverterExit{1, 0}
                                        : event == Killed ? job::ConverterExit{0, 9}
                                                          : job::ConverterExit{0, 0, true};
                    break;
                case Linger:
                    // The converter itself may exit after this, yet its output pipe counts as held
                    // open, which keeps the job in Draining instead of Ended.
                    f.converter->lingering = true;
                    break;
                case LingerEnds:
                    f.converter->lingering = false;
                    break;
                case Stop:
                    f.job.Stop();
                    break;
                case Close:
                    f.job.Close();
                    break;
                case Tick:
                    f.Tick();
                    break;
                case Short:
                    // Ticks at once so that the job has read the length, 120 s, and the position,
                    // 47 s, while the converter still runs. The exit that follows is then judged
                    // against them.
                    f.converter->waiting = "  Duration: 00:02:00.00\ntime=00:00:47.00\r";
                    f.Tick();
                    break;
            }
        }
        EXPECT_EQ(f.job.State(), c.state);
        EXPECT_EQ(f.job.Outcome(), c.outcome);
        EXPECT_EQ(f.OutputThere(), c.file_kept);
        const std::string last_line = LastLine(f.Log());
        EXPECT_TRUE(last_line.starts_with(c.last_line)) << f.Log();
        // A prefix is enough for the other rows, but a written file must be named by exactly the
        // path that was reserved. The comparison goes through std::string because comparing two
        // const char pointers would compare addresses, not text.
        if (std::string(c.last_line) == "Output file: ") {
            EXPECT_EQ(last_line, "Output file: " + f.output);
        }
    }
}

// A job is made for one request (Start asserts it): a failed start is a job of its own, even
// beside one that has just failed.
TEST(ConversionJob, AFailedStartEndsAtOnceAndNeverEndsAgain) {
    // A first job that failed in the ordinary way, kept alive to the end so that the last check
    // can show its outcome was not touched by the second job's failed start.
    JobFixture before;
    ASSERT_TRUE(before.Start());
    before.converter->running = false;
    before.converter->exit = {1, 0};
    before.Tick();
    ASSERT_EQ(before.job.Outcome(), JobOutcome::Failed);

    JobFixture f;
    // Has to be set before Start, which is where the job tries the converter.
    f.converter->startSucceeds = false;
    EXPECT_FALSE(f.Start());
    EXPECT_EQ(f.job.State(), JobState::Ended);
    EXPECT_EQ(f.job.Outcome(), JobOutcome::CannotStart);
    EXPECT_FALSE(f.OutputThere());  // its reserved name is given back
    // A caller learns of a failed start from the return value of Start. Were a later tick to
    // report an end as well, the same job would be closed twice, so several ticks in a row must
    // stay quiet.
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(f.Tick().ended);
    }
    EXPECT_EQ(f.Log(), "");
    EXPECT_EQ(f.job.Outcome(), JobOutcome::CannotStart);
    EXPECT_EQ(before.job.Outcome(), JobOutcome::Failed);
}

TEST(ConversionJob, LateOutputIsShownButNeverChangesTheOutcome) {
    JobFixture f;
    ASSERT_TRUE(f.Start());
    f.Write(9);
    // Length and position are both 10 s, so the conversion reached the whole input and the job
    // ends as Written, not as Short.
    f.converter->waiting = "  Duration: 00:00:10.00\ntime=00:00:10.00\r";
    f.Tick();
    f.converter->running = false;
    EXPECT_TRUE(f.Tick().ended);
    ASSERT_EQ(f.job.Outcome(), JobOutcome::Written);

    // Text that arrives after the end, with a position of 1 s. Were it still taken as progress,
    // the position would fall from 10 to 1 and the finished job would look short. It goes into the
    // log and nowhere else.
    f.converter->waiting = "time=00:00:01.00\r\n";
    const ConversionJob::TickResult late = f.Tick();
    EXPECT_TRUE(late.read);
    EXPECT_FALSE(late.progress);
    EXPECT_FALSE(late.ended);
    EXPECT_EQ(f.job.Outcome(), JobOutcome::Written);
    EXPECT_EQ(f.job.Progress().Position(), 10.0);
    EXPECT_TRUE(f.Log().ends_with("time=00:00:01.00\r\n"));
}

// The converter's last words are shown before the job's own last line, by the tick that sees
// it end: also when it writes them and exits just as that tick looks.
TEST(ConversionJob, TheConvertersLastWordsComeBeforeTheEndInOneTick) {
    for (const bool exits_as_the_tick_looks : {false, true}) {
        SCOPED_TRACE(exits_as_the_tick_looks ? "exits as the tick looks" : "has exited");
        JobFixture f;
        ASSERT_TRUE(f.Start());
        f.Write(9);
        FakeConverterState& converter = *f.converter;
        if (exits_as_the_tick_looks) {
            // Runs in the middle of the tick, when the job asks whether the converter has ended.
            // If the job had read the pipe only before asking, these words would be lost or would
            // follow the closing line. The check of running adds them once, however often the job
            // asks. The state is captured by reference, since a shared pointer kept inside the
            // state's own hook would keep it alive for ever.
            converter.onExitQuery = [&converter] {
                if (converter.running) {
                    converter.waiting = "last words\n";
                    converter.running = false;
                }
            };
        } else {
            converter.waiting = "last words\n";
            converter.running = false;
        }
        EXPECT_TRUE(f.Tick().ended);
        // The whole log is compared, so the order and the absence of extra lines are both checked.
        // The converter's bare line feed has become the log's carriage return and line feed.
        EXPECT_EQ(f.Log(), "last words\r\nOutput file: " + f.output + "\r\n");
    }
}

// A tick's work is bounded by lines as well as bytes, so that a flood of tiny lines costs no
// more per tick than a flood of progress lines.
TEST(ConversionJob, ATickTakesABoundedNumberOfLines) {
    JobFixture f;
    ASSERT_TRUE(f.Start());
    std::string flood;
    for (int i = 0; i < 100000; ++i) {
        flood += "x\n";
    }
    f.converter->waiting = flood;
    f.Tick();
    // What the job has read is gone from waiting, so the difference in size is what this one tick
    // took. Each line is two bytes, so half of it is the number of lines. The tick must use up its
    // budget and may pass it by at most 1024 lines, which needs a flood larger than the budget:
    // here 100000 lines, or 200000 bytes.
    const std::size_t taken = flood.size() - f.converter->waiting.size();
    EXPECT_LE(taken / 2, ConversionJob::kTickLineBudget + 1024);
    EXPECT_GE(taken / 2, ConversionJob::kTickLineBudget);
}

TEST(ConversionJob, TheOutputFolderGoneMidJobIsSaid) {
    JobFixture f;
    ASSERT_TRUE(f.Start());
    f.Write(9);
    std::error_code ec;
    // The error code form keeps a refusal from throwing. Whether the removal worked is then judged
    // by the output file itself, because some systems do not remove a folder that holds an open
    // file.
    std::filesystem::remove_all(job::PathFromUtf8(job::FolderPart(f.output)), ec);
    if (job::EntryExists(f.output)) {
        GTEST_SKIP() << "a folder that holds the job's open file cannot be removed here";
    }
    f.converter->running = false;
    EXPECT_TRUE(f.Tick().ended);
    EXPECT_EQ(f.job.Outcome(), JobOutcome::NoOutput);
    EXPECT_TRUE(f.Log().starts_with("The output folder is gone: ")) << f.Log();
}

#ifndef _WIN32
// The output is renamed or moved while it is written: the closing line names where it is now,
// never its old path, which may have come to mean somebody else's file.
TEST(ConversionJob, AnOutputMovedMidJobIsNamedWhereItIsNow) {
    enum class Move { Renamed, FolderRenamed, RenamedAndReplaced };
    for (const Move move : {Move::Renamed, Move::FolderRenamed, Move::RenamedAndReplaced}) {
        SCOPED_TRACE(int(move));
        // The output folder lies inside the root, so that it can be renamed as a whole while the
        // root stays where it is for the clean-up.
        TempFolder root;
        const std::string out = root.MakeFolder("out");
        auto converter = std::make_shared<FakeConverterState>();
        ConversionJob job{
            [converter] { return std::make_unique<FakeConverterProcess>(converter); }};
        job::ConversionRequest request;
        request.look_first = false;
        request.input = root.Touch("clip.avi", 5);
        request.output_folder = out;
        request.format_index = 3;
        job::ChosenName name = job::ChooseOutputName(request);
        const std::string old_path = name.output;
        // The empty time stands for the clock's zero point, here and in the ticks below: no time
        // passes for the job, and its end depends on the converter alone.
        ASSERT_TRUE(job.Start(job::MakeJobRequest(request, name.output, std::move(name.file)), {}));
        // Writes through the descriptor the job handed to the converter, not through the path. The
        // descriptor stays with the file when it or its folder is renamed, which is what lets the
        // job find the new place.
        ASSERT_EQ(::write(converter->started[0].descriptors.at(0), "converted", 9), 9);
        std::string now;
        if (move == Move::FolderRenamed) {
            std::filesystem::rename(out, root.Folder() + "renamed");
            now = root.Folder() + "renamed/clip.mp4";
        } else {
            now = out + "/kept.mp4";
            std::filesystem::rename(old_path, now);
        }
        // In the third round the old path becomes a link to this file. A job that still went by
        // the old path would report, change or remove somebody else's file; the last check sees
        // that its three bytes are still there.
        const std::string victim = root.Touch("victim.txt", 3);
        if (move == Move::RenamedAndReplaced) {
            std::filesystem::create_symlink(victim, old_path);
        }
        converter->running = false;
        job.Tick({});
        EXPECT_EQ(job.Outcome(), JobOutcome::Written);
        EXPECT_EQ(job.Output(), now);
        // Two lines are expected, the notice with the old path and then the closing line with the
        // new one, and nothing else.
        EXPECT_EQ(job.Log().Text(), "The output file was moved while it was written, from " +
                                        old_path + ".\r\nOutput file: " + now + "\r\n");
        std::error_code ec;
        EXPECT_EQ(job::FileSizeOf(victim, ec), 3u);
    }
}
#endif

TEST(ConversionJob, TheOutputLineNamesTheWholePathOfARelativeName) {
    TempFolder folder;
    // The current folder belongs to the whole process, so it is remembered here and put back at
    // the end, before the temporary folder is removed.
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(job::PathFromUtf8(folder.Folder()));
    {
        // The inner block ends the job and closes its file while the relative name still means the
        // file in the temporary folder.
        auto converter = std::make_shared<FakeConverterState>();
        ConversionJob job{
            [converter] { return std::make_unique<FakeConverterProcess>(converter); }};
        job::ConversionRequest request;
        request.look_first = false;  // the scripted converter is the conversion itself
        request.input = "clip.avi";
        request.format_index = 3;
        folder.Touch("clip.avi", 5);
        job::ChosenName name = job::ChooseOutputName(request);
        ASSERT_EQ(name.output, "clip.mp4");
        ASSERT_TRUE(job.Start(job::MakeJobRequest(request, name.output, std::move(name.file)), {}));
        std::ofstream("clip.mp4") << "converted";
        converter->running = false;
        job.Tick({});
        // The job was given just "clip.mp4", and the line names the folder that was current while
        // it ran. The user can find the file from the log without knowing that folder.
        EXPECT_EQ(job.Log().Text(), "Output file: " + folder.Folder() + "clip.mp4\r\n");
    }
    std::filesystem::current_path(before);
}

// A name the file system cannot take stops the probing at once, with the reason.
TEST(ChooseOutputName, ANameTheFileSystemRefusesIsNotProbedFurther) {
    TempFolder folder;
    job::ConversionRequest request;
    request.look_first = false;  // the scripted converter is the conversion itself
    // 300 letters are more than the 255 that common file systems take for one name. Adding a
    // number to the name could not help, so each further try would fail in the same way; the time
    // limit below catches a search that goes on regardless.
    request.input = folder.Folder() + std::string(300, 'n') + ".avi";
    request.format_index = 3;
    const auto start = std::chrono::steady_clock::now();
    const job::ChosenName name = job::ChooseOutputName(request);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
    // Windows says such a name is simply not there, and then refuses to create it.
    ASSERT_EQ(name.outcome, job::NamingOutcome::NameRefused);
    EXPECT_EQ(name.output, folder.Folder() + std::string(300, 'n') + ".mp4");
    // The expected reason is built from the error the call returned, with its first letter made a
    // capital, so the check holds whatever words the system uses for it.
    EXPECT_EQ(
        job::NameRefusedText(name), "Cannot use the output name " + name.output + ": " + [&] {
            std::string reason = name.error.message();
            reason[0] = char(std::toupper(reason[0]));
            return reason;
        }() + ".");
    EXPECT_TRUE(name.error);
}

// The converter is told to overwrite only the empty file the job created itself.
TEST(ChooseOutputName, OnlyTheJobsOwnFileIsOverwritten) {
    TempFolder folder;
    job::ConversionRequest request;
    request.input = folder.Touch("clip.avi", 10);
    request.format_index = 3;
    // Two requests are made from this one reservation, each with and without the file. The pointer
    // is therefore copied below and not moved as in the other tests.
    job::ChosenName name = job::ChooseOutputName(request);
    ASSERT_TRUE(name.file);
    const job::MediaInfo input = job::ParseMediaListing(
        "Input #0, avi, from 'clip.avi':\n"
        "  Duration: 00:00:01.00, start: 0.000000, bitrate: 1 kb/s\n"
        "  Stream #0:0: Video: mpeg4, yuv420p, 64x48, 25 fps, 25 tbr, 25 tbn\n"
        "  Stream #0:1: Audio: mp3, 44100 Hz, stereo, fltp, 128 kb/s\n");
    for (const bool own : {true, false}) {
        // The variable hides the namespace of the same name, but a name in front of "::" is looked
        // up among namespaces and types only, so job:: still works within this loop.
        const job::JobRequest job =
            job::MakeJobRequest(request, name.output, own ? name.file : nullptr);
        job::ConversionRequest at_once = request;
        at_once.look_first = false;
        const job::JobRequest fixed =
            job::MakeJobRequest(at_once, name.output, own ? name.file : nullptr);
        const job::ConverterCommand first = std::get<job::ConvertAtOnce>(fixed.start).command;
        // Calls the plan as the job would once the input is listed. Both ways to a command have to
        // agree on "-y", or the overwrite rule would depend on whether the input was looked at
        // first. Had the plan refused the input, std::get would throw and the test would fail.
        const job::ConverterCommand planned =
            std::get<job::ConverterCommand>(std::get<job::ListFirst>(job.start).plan(input));
        for (const job::ConverterCommand& command : {first, planned}) {
            const bool yes = std::find(command.arguments.begin(), command.arguments.end(), "-y") !=
                             command.arguments.end();
            EXPECT_EQ(yes, own);
            // The text form is checked beside the list of arguments, since the two could differ.
            // The spaces keep a "-y" inside a longer word from counting.
            EXPECT_EQ(command.command_line.find(" -y ") != std::string::npos, own);
        }
    }
}

namespace {

// What the probe lists of a silent H.264 video of 1:40.
const char* const kSilentVideoListing =
    R"({"streams": [{"index": 0, "codec_name": "h264", "profile": "High 4:4:4 Predictive",)"
    R"( "codec_type": "video", "width": 320, "height": 240, "sample_aspect_ratio": "1:1",)"
    R"( "pix_fmt": "yuv444p", "field_order": "progressive", "r_frame_rate": "25/1",)"
    R"( "avg_frame_rate": "25/1", "disposition": {"default": 1, "attached_pic": 0},)"
    R"( "tags": {"language": "und"}}], "chapters": [],)"
    R"( "format": {"format_name": "mov,mp4,m4a,3gp,3g2,mj2", "start_time": "0.000000",)"
    R"( "duration": "100.000000"}})"
    "\n";

// A job that lists its input first: the probe and the conversion are two scripted converters.
struct LookingJobFixture {
    TempFolder folder;
    std::shared_ptr<FakeConverterState> probe = std::make_shared<FakeConverterState>();
    std::shared_ptr<FakeConverterState> converter = std::make_shared<FakeConverterState>();
    std::shared_ptr<FakeConverterState> verifier = std::make_shared<FakeConverterState>();
    // Counts the processes the job has asked for. Like the three scripts above, it must be
    // declared before the job, whose factory reads them through this; the fixture must therefore
    // not be copied or moved.
    int made = 0;
    // The probe first, then the conversion (tried again when it does not start), then the
    // look at the finished file.
    ConversionJob job{[this] {
        // In a good run call 0 gives the probe, call 1 finds that the converter has never been
        // started and gives it, and call 2 gives the verifier. When startSucceeds is false, calls
        // 1 and 2 both give the converter, so a second try meets the same script and not the
        // verifier's.
        const int which = made++;
        const bool converting = converter->started.empty() || !converter->startSucceeds;
        return std::make_unique<FakeConverterProcess>(which == 0   ? probe
                                                      : converting ? converter
                                                                   : verifier);
    }};
    std::string output;

    // Leaves look_first at its default, which makes the job list the input first. A true result
    // thus means that the probe has started; whether the conversion can start shows only in a
    // later tick.
    bool Start(int format_index, const std::string& input_name = "clip.avi") {
        job::ConversionRequest request;
        request.app_folder = folder.Folder();
        request.input = folder.Touch(input_name, 5);
        request.format_index = format_index;
        job::ChosenName name = job::ChooseOutputName(request);
        output = name.output;
        return job.Start(job::MakeJobRequest(request, name.output, std::move(name.file)), {});
    }
    // The probe lists the input and exits.
    void Listed(const std::string& listing) {
        // Sets the listing and the exit together without ticking, so a test can still pause or
        // stop the job before it sees them.
        probe->waiting = listing;
        probe->running = false;
        probe->exit = {0, 0};
    }
};

}  // namespace

TEST(ConversionJob, TheInputIsListedFirstAndTheCommandChosenForIt) {
    LookingJobFixture f;
    ASSERT_TRUE(f.Start(3));  // MP4
    EXPECT_EQ(f.job.State(), JobState::Probing);
    ASSERT_EQ(f.probe->started.size(), 1u);
    const std::vector<std::string>& asked = f.probe->started[0].arguments;
    EXPECT_EQ(f.probe->started[0].program, f.folder.Folder() + "QuarvelProbe.dll");
    // "-i" is the last argument but one, which leaves the input as the very last.
    EXPECT_EQ(std::vector<std::string>(asked.end() - 2, asked.end() - 1),
              (std::vector<std::string>{"-i"}));
    f.job.Tick({});
    EXPECT_EQ(f.job.State(), JobState::Probing);  // it has not ended yet

    f.Listed(kSilentVideoListing);
    f.job.Tick({});
    EXPECT_EQ(f.job.State(), JobState::Running);
    EXPECT_TRUE(f.probe->terminated);  // whatever it started ends with it
    ASSERT_EQ(f.converter->started.size(), 1u);
    const std::vector<std::string>& args = f.converter->started[0].arguments;
    const std::string joined = [&args] {
        std::string text;
        for (const std::string& arg : args) {
            text += arg + " ";
        }
        return text;
    }();
    // The listing has yuv444p pictures, so finding yuv420p here shows that the command was planned
    // from the listing and not fixed beforehand.
    EXPECT_NE(joined.find("format=yuv420p -fps_mode vfr -profile:v high"), std::string::npos)
        << joined;
    EXPECT_EQ(f.job.Log().Text(), "");  // the listing is not shown; the conversion lists again
    // The length is the listing's, whatever the converter's own text says.
    ASSERT_TRUE(f.job.Progress().Duration());
    EXPECT_DOUBLE_EQ(*f.job.Progress().Duration(), 100);
    // A title that reads like a length of five hours. Were it believed, 50 s would be 50 of 18000,
    // about 0.3 % of the bar. With the 100 s of the listing it is one half.
    f.converter->waiting = "    title           : Duration: 05:00:00.00\r\ntime=00:00:50.00\r";
    f.job.Tick({});
    EXPECT_DOUBLE_EQ(*f.job.Progress().Duration(), 100);
    EXPECT_DOUBLE_EQ(*f.job.Progress().Fraction(), 0.5);
}

// The kind is the one chosen, whatever the input's name says: "big-psp.avi" as MP4 becomes
// "big-psp.mp4", which is named like a PSP file but is an MP4 of the input's own size.
TEST(ConversionJob, TheKindIsTheOneChosenWhateverTheNameSays) {
    for (const char* name : {"big-psp.avi", "big-ipod.avi", "big-iphone.avi"}) {
        LookingJobFixture f;
        ASSERT_TRUE(f.Start(3, name));  // MP4
        f.Listed(kSilentVideoListing);
        f.job.Tick({});
        ASSERT_EQ(f.converter->started.size(), 1u) << name;
        std::string joined;
        for (const std::string& arg : f.converter->started[0].arguments) {
            joined += arg + " ";
        }
        // The name must not bring in the settings of another kind: the profile stays high, and
        // neither a device format nor the baseline profile turns up. The spaces around the format
        // names keep the input's and output's own paths, such as "big-psp.mp4", from matching.
        EXPECT_NE(joined.find("-profile:v high"), std::string::npos) << name << ": " << joined;
        EXPECT_EQ(joined.find(" psp "), std::string::npos) << name << ": " << joined;
        EXPECT_EQ(joined.find(" ipod "), std::string::npos) << name << ": " << joined;
        EXPECT_EQ(joined.find("baseline"), std::string::npos) << name << ": " << joined;
    }
}

// The finished file is opened once more, through the job's own file, before it is reported:
// one that does not open is a failure and is removed; Stop meanwhile leaves it written.
TEST(ConversionJob, TheFinishedFileIsOpenedOnceMoreBeforeItIsReported) {
    struct Case {
        const char* name;
        std::string listing;
        bool stop;
        JobOutcome outcome;
        std::string last_line;
    };
    const std::string written = "Output file: ";
    const Case cases[] = {
        {"it opens", kSilentVideoListing, false, JobOutcome::Written, written},
        {"it does not open",
         R"({"error": {"code": -1094995529, "string": "Invalid data found when processing input"}})",
         false, JobOutcome::Failed, "Conversion failed: the output does not open."},
        {"it opens with nothing in it",
         R"({"streams": [], "format": {"format_name": "mov,mp4,m4a,3gp,3g2,mj2"}})", false,
         JobOutcome::Failed, "Conversion failed: the output does not open."},
        {"Stop while it is opened", "", true, JobOutcome::Written, written},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LookingJobFixture f;
        ASSERT_TRUE(f.Start(3));
        f.Listed(kSilentVideoListing);
        f.job.Tick({});
        std::ofstream(job::PathFromUtf8(f.output)) << "converted";
        f.converter->running = false;
        // This tick sees the converter end and starts the look at the file in the same step, so
        // the job is Verifying and has not yet reported an outcome.
        f.job.Tick({});
        ASSERT_EQ(f.job.State(), JobState::Verifying);
        ASSERT_EQ(f.verifier->started.size(), 1u);
        const job::ConverterCommand& asked = f.verifier->started[0];
        EXPECT_TRUE(asked.program.ends_with("QuarvelProbe.dll"));
#ifndef _WIN32
        // The converter's first extra descriptor is its number 3, after input, output and error.
        // Opening it by that number reaches the job's own file even if the path has come to mean
        // another one.
        EXPECT_EQ(asked.arguments.back(), "/proc/self/fd/3");
        EXPECT_GE(asked.descriptors.at(0), 0);
#endif
        if (c.stop) {
            // Stop ends the look at once, without waiting for a tick. The conversion itself had
            // already succeeded, so the file is kept and reported as written.
            f.job.Stop();
            EXPECT_TRUE(f.verifier->terminated);
        } else {
            f.verifier->waiting = c.listing;
            f.verifier->running = false;
            // The same exit code 1 is used for the file that opens and for those that do not, so
            // the verdict has to come from the listing.
            f.verifier->exit = {1, 0};
        }
        f.job.Tick({});
        EXPECT_EQ(f.job.Outcome(), c.outcome);
        EXPECT_TRUE(LastLine(f.job.Log().Text()).starts_with(c.last_line)) << f.job.Log().Text();
        EXPECT_EQ(job::EntryExists(f.output), c.outcome == JobOutcome::Written);
    }
}

// What the conversion reached is what the report reads, after the finished file was listed
// too: a short output is said, and the bar keeps its share while the file is looked at.
TEST(ConversionJob, AShortOutputIsSaidAfterTheOutputCheck) {
    LookingJobFixture f;
    ASSERT_TRUE(f.Start(3));
    f.Listed(kSilentVideoListing);  // 1:40
    f.job.Tick({});
    // 47.22 s of the listed 100 s is a share of 0.4722, which the closing line gives as 0:47 of
    // 1:40 and 47%.
    f.converter->waiting = "frame=  10 time=00:00:47.22 bitrate=1.0\r";
    f.job.Tick({});
    std::ofstream(job::PathFromUtf8(f.output)) << "converted";
    f.converter->running = false;
    f.job.Tick({});
    ASSERT_EQ(f.job.State(), JobState::Verifying);
    ASSERT_TRUE(f.job.Progress().Fraction());
    EXPECT_NEAR(*f.job.Progress().Fraction(), 0.4722, 1e-9);
    // This listing gives the finished file the full 100 s. The outcome must still be Short,
    // because what counts is how far the conversion got, and the look at the file must not
    // overwrite that.
    f.verifier->waiting = kSilentVideoListing;
    f.verifier->running = false;
    f.verifier->exit = {1, 0};
    f.job.Tick({});
    EXPECT_EQ(f.job.Outcome(), JobOutcome::Short);
    EXPECT_EQ(LastLine(f.job.Log().Text()),
              "The output is shorter than the input: 0:47 of 1:40 (47%).");
    EXPECT_TRUE(job::EntryExists(f.output));
}

// A paused job starts no converter of its own: neither the conversion of an input whose
// listing ended as it was paused, nor the look at a file that was finished then. Both start
// once it is resumed.
TEST(ConversionJob, APausedJobStartsNoConverterUntilResumed) {
    for (const bool at_the_check : {false, true}) {
        SCOPED_TRACE(at_the_check ? "the output check" : "the conversion");
        LookingJobFixture f;
        ASSERT_TRUE(f.Start(3));
        if (at_the_check) {
            f.Listed(kSilentVideoListing);
            f.job.Tick({});
            std::ofstream(job::PathFromUtf8(f.output)) << "converted";
            f.converter->running = false;  // it exits as the user pauses
        } else {
            f.Listed(kSilentVideoListing);
        }
        // There is no tick between the end of the running converter and the pause, so the job
        // first sees that end while it is paused. That is the moment when it would otherwise start
        // the next converter.
        ASSERT_TRUE(f.job.Pause());
        for (int tick = 0; tick < 3; ++tick) {
            f.job.Tick({});
        }
        EXPECT_EQ(f.converter->started.size(), at_the_check ? 1u : 0u);
        EXPECT_TRUE(f.verifier->started.empty());
        EXPECT_TRUE(f.job.Active());
        ASSERT_TRUE(f.job.Resume());
        // One tick after the resume is enough: the end that was seen or left waiting during the
        // pause is acted on now, and exactly one converter is started for it.
        f.job.Tick({});
        EXPECT_EQ(f.converter->started.size(), 1u);
        EXPECT_EQ(f.verifier->started.size(), at_the_check ? 1u : 0u);
        EXPECT_EQ(f.job.State(), at_the_check ? JobState::Verifying : JobState::Running);
    }
}

TEST(ConversionJob, AnInputThatLacksWhatTheKindNeedsIsRefusedBeforeAnythingIsWritten) {
    LookingJobFixture f;
    ASSERT_TRUE(f.Start(4));                  // MP3, of a silent video
    ASSERT_TRUE(job::EntryExists(f.output));  // reserved
    f.Listed(kSilentVideoListing);
    // The refusal comes in the tick that reads the listing, before any converter is started. The
    // reserved file is given back, and the explanation is found in Reason while the log stays
    // empty.
    const ConversionJob::TickResult tick = f.job.Tick({});
    EXPECT_TRUE(tick.ended);
    EXPECT_EQ(f.job.Outcome(), JobOutcome::Refused);
    EXPECT_EQ(f.job.Reason(), "The input has no sound to convert.");
    EXPECT_TRUE(f.converter->started.empty());
    EXPECT_FALSE(job::EntryExists(f.output));
    EXPECT_EQ(f.job.Log().Text(), "");
}

TEST(ConversionJob, StopAndCloseWhileTheInputIsListed) {
    {
        LookingJobFixture f;
        ASSERT_TRUE(f.Start(3));
        // The probe is ended inside Stop, but the outcome is set by the tick that follows. Close
        // in the second block has to do all of it by itself, including giving back the reserved
        // file, since no tick comes after it.
        f.job.Stop();
        EXPECT_TRUE(f.probe->terminated);
        f.job.Tick({});
        EXPECT_EQ(f.job.Outcome(), JobOutcome::Stopped);
        EXPECT_TRUE(f.converter->started.empty());
        EXPECT_FALSE(job::EntryExists(f.output));
        EXPECT_EQ(LastLine(f.job.Log().Text()), "Conversion stopped.");
    }
    {
        LookingJobFixture f;
        ASSERT_TRUE(f.Start(3));
        f.job.Close();
        EXPECT_TRUE(f.probe->terminated);
        EXPECT_FALSE(job::EntryExists(f.output));
    }
}

TEST(ConversionJob, AConverterThatCannotBeStartedAfterTheListing) {
    LookingJobFixture f;
    // Set before Start and yet without effect on it, because Start runs the probe, which has a
    // script of its own. The failure appears in the tick that ends the listing.
    f.converter->startSucceeds = false;
    ASSERT_TRUE(f.Start(3));
    f.Listed(kSilentVideoListing);
    EXPECT_TRUE(f.job.Tick({}).ended);
    EXPECT_EQ(f.job.Outcome(), JobOutcome::CannotStart);
    EXPECT_EQ(f.converter->started.size(), 2u);  // tried once more
    EXPECT_FALSE(job::EntryExists(f.output));
    // No process may be left to ask about once both tries have failed.
    EXPECT_EQ(f.job.Process(), nullptr);
}

// The closing line of a failure names its reason: the cause in plain words, or the
// converter's own last line; a killed converter said nothing of why.
TEST(ConversionJob, AFailureSaysWhy) {
    struct Case {
        std::string said;
        job::ConverterExit exit;
        std::string last_line;
    };
    // In the first row the cause stands in the middle, with a progress line and a general
    // "Conversion failed!" after it, so taking the last line would not do. A known cause is put in
    // plain words, and an unknown one is quoted as the converter wrote it. The killed converter's
    // "working" is not given as a reason. The rows with exit code 0 fail on their text alone, and
    // their closing line then leaves the code out.
    const std::vector<Case> cases = {
        {"frame=  10\r\nav_interleaved_write_frame(): No space left on device\r\n"
         "Error writing trailer of /out/clip.mp4: No space left on device\r\nframe=  12\r\n"
         "Conversion failed!\r\n",
         {1, 0},
         "Conversion failed (exit code 1): the disk is full."},
        {"[libx264 @ 0x1] height not divisible by 2 (640x465)\r\nError initializing output "
         "stream 0:0 -- Error while opening encoder\r\nConversion failed!\r\n",
         {1, 0},
         "Conversion failed (exit code 1): the encoder refused the picture size."},
        {"/in/clip.avi: Permission denied\r\n",
         {1, 0},
         "Conversion failed (exit code 1): no permission to read the input or write the output."},
        {"Something odd happened.\r\n",
         {1, 0},
         "Conversion failed (exit code 1): Something odd happened."},
        {"working\r\n", {0, 9}, "Conversion failed (killed by signal 9)."},
        {"", {1, 0}, "Conversion failed (exit code 1)."},
        // FFmpeg exits with 0 after it could not write an MP4's index to a full disk.
        {"frame=  12 time=00:00:00.48\rError writing trailer of /out/clip.mp4: No space left "
         "on device\r\nError closing file /out/clip.mp4: No space left on device\r\n"
         "[libx264 @ 0x1] kb/s:47.66\r\n",
         {0, 0},
         "Conversion failed: the disk is full."},
        {"Error closing file /out/clip.avi: Input/output error\r\n",
         {0, 0},
         "Conversion failed: Error closing file /out/clip.avi: Input/output error."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.said);
        JobFixture f;
        ASSERT_TRUE(f.Start());
        // Text and exit are set together, so one tick has to read the text before it judges the
        // end, or the reason would not be in the closing line.
        f.converter->waiting = c.said;
        f.converter->running = false;
        f.converter->exit = c.exit;
        f.Tick();
        EXPECT_EQ(f.job.Outcome(), JobOutcome::Failed);
        EXPECT_EQ(LastLine(f.Log()), c.last_line);
        EXPECT_FALSE(f.OutputThere());
    }
}

// The error is found however the converter's text is split between reads.
TEST(ConversionJob, AnOutputErrorSplitBetweenReadsIsStillAFailure) {
    JobFixture f;
    ASSERT_TRUE(f.Start());
    // A sizeable output, 65536 bytes, so that the file looks like a real result and only the error
    // in the text speaks against it.
    f.Write(64 * 1024);
    // The first read stops inside "No space left on device" and the second brings the rest.
    // Neither piece holds the whole message, so a search of each read by itself would find nothing
    // and the job would end as written.
    f.converter->waiting = "frame=  12 time=00:00:00.48\r[mp4 @ 0x1] No space le";
    f.Tick();
    f.converter->waiting = "ft on device\r\n";
    f.Tick();
    f.converter->running = false;
    f.Tick();
    EXPECT_EQ(f.job.Outcome(), JobOutcome::Failed);
    EXPECT_EQ(f.job.Reason(), "the disk is full");
    EXPECT_FALSE(f.OutputThere());
}
