#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>

#include "../support/FakeConverterProcess.h"
#include "../support/Wine.h"
#include "ConvertedOutput.h"
#include "Listings.h"
#include "TempFolder.h"
#include "log/IncrementalLog.h"
#include "output/RunRecord.h"
#include "run/Run.h"

// A queue killed at each of its steps (SIGKILL or a power cut: nothing of the window runs on,
// its record stays as it was last written), then a new start that goes on from its journal as
// the window's Continue does: the files are those of one uninterrupted run, nothing whole is
// converted twice, and nothing of either run is left.
namespace {

// A converter that takes its script when it is started, from what it is asked to do.
class RoutedProcess : public job::ConverterProcess {
  public:
    using Route = std::function<std::shared_ptr<FakeConverterState>(const job::ConverterCommand&)>;
    explicit RoutedProcess(Route route) : route_(std::move(route)) {}
    bool Start(const job::ConverterCommand& command) override {
        fake_ = std::make_unique<FakeConverterProcess>(route_(command));
        return fake_->Start(command);
    }
    std::size_t BytesWaiting() override { return fake_->BytesWaiting(); }
    std::string Read(std::size_t max_bytes) override { return fake_->Read(max_bytes); }
    std::optional<job::ConverterExit> Exit() override { return fake_->Exit(); }
    bool Lingering() override { return fake_->Lingering(); }
    void Terminate() override { fake_->Terminate(); }
    bool Suspend() override { return fake_->Suspend(); }
    bool Resume() override { return fake_->Resume(); }

  private:
    Route route_;
    std::unique_ptr<FakeConverterProcess> fake_;
};

struct Started {
    std::shared_ptr<FakeConverterState> state = std::make_shared<FakeConverterState>();
    job::ConverterCommand command;
    std::string opens;  // its "-i"
};

constexpr const char* kListing =
    R"({"streams": [{"index": 0, "codec_type": "video", "codec_name": "mpeg4",)"
    R"( "pix_fmt": "yuv420p", "width": 320, "height": 240, "r_frame_rate": "25/1",)"
    R"( "avg_frame_rate": "25/1"}, {"index": 1, "codec_type": "audio", "codec_name": "mp3",)"
    R"( "sample_rate": "44100", "channels": 2}], "format": {"format_name": "avi",)"
    R"( "start_time": "0.000000", "duration": "10.000000"}})"
    "\n";
constexpr const char* kCannotOpen =
    R"({"error": {"code": -1094995529, "string": "Invalid data found when processing input"}})"
    "\n";

// A queue to MP4 as the window runs it: its inputs listed ahead, its outputs checked together,
// its journal in the process's record.
struct Queue {
    std::vector<std::string> inputs;
    std::vector<Started> listings, checks, conversions;
    job::IncrementalLog log;
    job::Run run;
    job::ConversionJob::Clock::time_point now{};
    bool begun = false;

    Queue(std::vector<std::string> files, std::size_t width, const std::string& output_folder,
          const std::vector<job::ResumeStep>& plan = {})
        : inputs(std::move(files)),
          run(inputs, Request(output_folder), width, MakeJobs(),
              [this](const job::QueueLog::Entry& entry) {
                  entry.own_line ? log.AddLine(entry.text) : log.Clean(entry.text);
              }) {
        run.GoOnFrom(plan);
        run.ListTogether(MakeProcess());
    }
    job::ConversionRequest Request(const std::string& output_folder) const {
        job::ConversionRequest request;
        request.app_folder = job::FolderPart(inputs.at(0));
        request.output_folder = output_folder;
        request.format_index = 3;
        request.look_first = true;
        return request;
    }
    job::ProcessFactory MakeProcess() {
        return [this] {
            return std::make_unique<RoutedProcess>(
                [this](const job::ConverterCommand& command) { return Route(command); });
        };
    }
    job::Run::JobFactory MakeJobs() {
        return [make_process = MakeProcess()] {
            return std::make_unique<job::ConversionJob>(make_process);
        };
    }
    std::shared_ptr<FakeConverterState> Route(const job::ConverterCommand& command) {
        Started started;
        started.command = command;
        const std::vector<std::string>& arguments = command.arguments;
        for (std::size_t i = 0; i + 1 < arguments.size(); ++i) {
            if (arguments[i] == "-i") {
                const std::string& input = arguments[i + 1];
                started.opens = input.starts_with("file:") ? input.substr(5) : input;
            }
        }
        const bool listing = command.program.ends_with(job::kProbeFileName);
        const bool check =
            listing && (!command.descriptors.empty() || started.opens.ends_with(".mp4"));
        (check ? checks : listing ? listings : conversions).push_back(started);
        return started.state;
    }

    void Tick() {
        if (!begun) {
            begun = true;
            run.Start(now);
        }
        now += std::chrono::milliseconds(100);
        run.Tick(now, 100);
    }
    static void Lists(Started& probe, const char* text = kListing) {
        probe.state->waiting += text;
        probe.state->exit = {text == kCannotOpen ? 1 : 0, 0};
        probe.state->running = false;
    }
    static void ListAll(std::vector<Started>& probes) {
        for (Started& probe : probes) {
            if (probe.state->running) {
                Lists(probe);
            }
        }
    }
    void Finish(std::size_t n) {
        WriteConverted(conversions.at(n).command);
        conversions[n].state->exit = {0, 0};
        conversions[n].state->running = false;
    }
    // Ticks until the check of `count` outputs has started.
    void TickUntilChecks(std::size_t count) {
        for (int tick = 0; tick < 50 && checks.size() < count; ++tick) {
            Tick();
        }
        ASSERT_EQ(checks.size(), count);
    }
    // Every listing and check passes and every conversion writes its output, to the end.
    void ToTheEnd() {
        for (int tick = 0; tick < 200 && (!begun || run.Running()); ++tick) {
            ListAll(listings);
            ListAll(checks);
            for (std::size_t n = 0; n < conversions.size(); ++n) {
                if (conversions[n].state->running) {
                    Finish(n);
                }
            }
            Tick();
        }
        EXPECT_FALSE(run.Running());
    }
};

// The window is gone at once: its record stays as it was last written, and nothing of it runs
// on or removes anything.
void Kill(std::unique_ptr<Queue>& queue) {
    job::LeaveRunRecord();
    queue.reset();
    job::EndRunRecord();
}

// The next start, as the window offers the journal and Continue is chosen.
std::unique_ptr<Queue> GoOn(const std::string& states, std::size_t width) {
    job::BeginRunRecord(states);
    std::unique_ptr<job::InterruptedRun> interrupted = job::TakeInterruptedRun(states);
    if (!interrupted) {
        ADD_FAILURE() << "no interrupted run offered";
        return nullptr;
    }
    job::RemoveInterruptedFiles(*interrupted);
    const job::Journal& journal = interrupted->record.journal;
    const std::vector<job::ResumeStep> plan = job::PlanResume(journal);
    job::RemoveOutdated(plan, journal);
    std::vector<std::string> inputs;
    for (const job::JournalFile& file : journal.files) {
        inputs.push_back(file.input);
    }
    auto next = std::make_unique<Queue>(inputs, width, journal.request->output_folder, plan);
    EXPECT_TRUE(next->run.HoldsJournal());
    job::RemoveInterrupted(*interrupted);
    return next;
}

std::vector<std::string> Names(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(job::PathFromUtf8(folder))) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string Read(const std::string& path) {
    std::ifstream in(job::PathFromUtf8(path), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

struct Folders {
    TempFolder folder;
    TempFolder state;
    std::string states = state.Folder() + "quarvel";
    std::vector<std::string> inputs;
    Folders() {
        for (const char* name : {"a.avi", "b.avi", "c.avi", "d.avi"}) {
            inputs.push_back(folder.Touch(name, 5));
        }
        job::BeginRunRecord(states);
    }
    std::string Output(char name) const { return folder.Folder() + name + ".mp4"; }
    // What one uninterrupted run leaves: each input and its output, and no record.
    void ExpectWhatOneRunLeaves(const Queue& queue) const {
        EXPECT_TRUE(queue.log.Text().ends_with("4 of 4 files converted.\r\n")) << queue.log.Text();
        EXPECT_EQ(Names(folder.Folder()),
                  (std::vector<std::string>{"a.avi", "a.mp4", "b.avi", "b.mp4", "c.avi", "c.mp4",
                                            "d.avi", "d.mp4"}));
        for (const char name : {'a', 'b', 'c', 'd'}) {
            EXPECT_EQ(Read(Output(name)), "converted") << name;
        }
        job::EndRunRecord();
        EXPECT_TRUE(std::filesystem::is_empty(job::PathFromUtf8(states)));
    }
};

// Each step a kill can come at, the outputs whole by then (kept untouched: the very files, not
// converted again) and what the next start converts.
TEST(GoingOn, AKillAtAnyStepEndsWithTheFilesOfOneRun) {
    const struct {
        const char* step;
        std::size_t width;
        std::function<void(Queue&)> reach;
        std::string kept;          // the outputs kept as they were
        std::size_t rechecks = 0;  // of them, those whose check had not ended
    } cases[] = {
        {"its listings", 1, [](Queue& q) { q.Tick(); }, ""},
        {"its first file half written", 1,
         [](Queue& q) {
             q.Tick();
             Queue::ListAll(q.listings);
             q.Tick();
             ASSERT_EQ(q.conversions.size(), 1u);
             WriteConvertedBytes(q.conversions[0].command, 100);
         },
         ""},
        {"between two files", 1,
         [](Queue& q) {
             q.Tick();
             Queue::Lists(q.listings[0]);  // b's turn waits for its own
             q.Tick();
             q.Finish(0);
             q.TickUntilChecks(1);
             Queue::ListAll(q.checks);
             q.Tick();
             ASSERT_TRUE(Has(q.log.Text(), "Output file:"));
             ASSERT_EQ(q.conversions.size(), 1u);
         },
         "a"},
        {"the check of a finished file", 1,
         [](Queue& q) {
             q.Tick();
             Queue::ListAll(q.listings);
             q.Tick();
             q.Finish(0);
             q.TickUntilChecks(1);  // beside b's conversion
         },
         "a", 1},
        {"a check shared by three files", 3,
         [](Queue& q) {
             q.Tick();
             Queue::ListAll(q.listings);
             q.Tick();
             for (std::size_t n = 0; n < 3; ++n) {
                 q.Finish(n);
             }
             q.TickUntilChecks(3);
             ASSERT_EQ(q.conversions.size(), 4u);  // d converts beside them
         },
         "abc", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        if (RunsUnderWine() && c.step == std::string("its first file half written")) {
            continue;  // a file that grew cannot be told from another there
        }
        Folders f;
        auto first = std::make_unique<Queue>(f.inputs, c.width, "");
        c.reach(*first);
        std::map<char, job::EntryStamp> kept;
        for (const char name : c.kept) {
            const std::optional<job::EntryStamp> stamp = job::EntryStampOf(f.Output(name));
            ASSERT_TRUE(stamp) << name;
            kept[name] = *stamp;
        }
        Kill(first);

        std::unique_ptr<Queue> next = GoOn(f.states, c.width);
        ASSERT_TRUE(next);
        next->ToTheEnd();
        EXPECT_EQ(next->conversions.size(), 4 - c.kept.size());  // nothing whole twice
        for (const auto& [name, stamp] : kept) {
            EXPECT_EQ(job::EntryStampOf(f.Output(name)), stamp) << name;
            EXPECT_TRUE(Has(next->log.Text(), "Kept from the interrupted run: " + f.Output(name)))
                << next->log.Text();
        }
        // The outputs whose check the kill cut short are checked now; the others are not
        // looked at again.
        std::size_t rechecked = 0;
        for (const Started& check : next->checks) {
            for (const auto& [name, stamp] : kept) {
                rechecked += check.opens == f.Output(name);
            }
        }
        EXPECT_EQ(rechecked, c.rechecks);
        EXPECT_FALSE(Has(next->log.Text(), "converted again")) << next->log.Text();
        f.ExpectWhatOneRunLeaves(*next);
    }
}

// An output whose check the kill cut short, and that does not open when it is checked on going
// on: it goes, the input is converted again into its name, and the log says why.
TEST(GoingOn, AnOutputThatFailsItsDelayedCheckIsConvertedAgain) {
    Folders f;
    auto first = std::make_unique<Queue>(f.inputs, 1, "");
    first->Tick();
    Queue::ListAll(first->listings);
    first->Tick();
    first->Finish(0);
    first->TickUntilChecks(1);
    Kill(first);

    std::unique_ptr<Queue> next = GoOn(f.states, 1);
    ASSERT_TRUE(next);
    next->Tick();
    ASSERT_EQ(next->checks.size(), 1u);  // a's, at once: nothing converts before a's turn
    EXPECT_EQ(next->checks[0].opens, f.Output('a'));
    EXPECT_TRUE(next->conversions.empty());
    Queue::Lists(next->checks[0], kCannotOpen);
    next->ToTheEnd();
    EXPECT_EQ(next->conversions.size(), 4u);
    EXPECT_TRUE(Has(next->log.Text(), "[1 of 4] " + f.inputs[0] +
                                          "\r\nThe converted file does not open: it is "
                                          "converted again.\r\n"))
        << next->log.Text();
    f.ExpectWhatOneRunLeaves(*next);
}

// A run that goes on is itself killed before the turn of a file it keeps, while it converts or
// once Stop was pressed and a converter has not ended yet: the next start still keeps that
// file, which its journal names as converted from the start.
TEST(GoingOn, AKillWhileGoingOnKeepsWhatWasKept) {
    for (const bool stopped : {false, true}) {
        SCOPED_TRACE(stopped ? "stopped" : "converting");
        Folders f;
        auto first = std::make_unique<Queue>(f.inputs, 2, "");
        first->Tick();
        Queue::ListAll(first->listings);
        first->Tick();
        first->Finish(1);  // b, while a still converts
        first->TickUntilChecks(1);
        Queue::ListAll(first->checks);
        first->Tick();
        const std::optional<job::EntryStamp> b = job::EntryStampOf(f.Output('b'));
        ASSERT_TRUE(b);
        Kill(first);

        std::unique_ptr<Queue> second = GoOn(f.states, 1);
        ASSERT_TRUE(second);
        second->Tick();
        Queue::ListAll(second->listings);
        second->Tick();
        ASSERT_EQ(second->conversions.size(), 1u);  // a; b's turn comes after it
        if (stopped) {
            EXPECT_FALSE(second->run.Stop());  // a's converter has not exited yet
        }
        Kill(second);

        std::unique_ptr<Queue> third = GoOn(f.states, 1);
        ASSERT_TRUE(third);
        third->ToTheEnd();
        EXPECT_EQ(third->conversions.size(), 3u);
        EXPECT_EQ(job::EntryStampOf(f.Output('b')), b);
        f.ExpectWhatOneRunLeaves(*third);
    }
}

// The output folder gone between the kill and the next start: what was kept in it is gone and
// said so, and each file is refused in the program's words, never reported as converted.
TEST(GoingOn, AnOutputFolderGoneIsSaidAndNothingIsReportedConverted) {
    Folders f;
    const std::string out = f.folder.MakeFolder("out");
    auto first = std::make_unique<Queue>(f.inputs, 1, out);
    first->Tick();
    Queue::ListAll(first->listings);
    first->Tick();
    first->Finish(0);
    first->TickUntilChecks(1);
    Queue::ListAll(first->checks);
    first->Tick();
    ASSERT_TRUE(job::EntryExists(out + "/a.mp4"));
    Kill(first);
    std::filesystem::remove_all(job::PathFromUtf8(out));

    std::unique_ptr<Queue> next = GoOn(f.states, 1);
    ASSERT_TRUE(next);
    next->ToTheEnd();
    const std::string& log = next->log.Text();
    EXPECT_TRUE(Has(log, "[1 of 4] " + f.inputs[0] +
                             "\r\nThe converted file is gone: it is converted again.\r\n"
                             "Cannot use the output name " +
                             out))
        << log;
    EXPECT_TRUE(log.ends_with("0 of 4 files converted; not converted: " + f.inputs[0] +
                              " (refused), " + f.inputs[1] + " (refused), " + f.inputs[2] +
                              " (refused), " + f.inputs[3] + " (refused).\r\n"))
        << log;
    EXPECT_TRUE(next->conversions.empty());
    EXPECT_FALSE(job::EntryExists(out));  // no folder is made where the chosen one was
    job::EndRunRecord();
    EXPECT_TRUE(std::filesystem::is_empty(job::PathFromUtf8(f.states)));
}

// The probe's listing of a 45 s Xvid AVI with sound: long enough to be converted in parts.
std::string FilmListing() {
    return ProbeJson(job::ParseMediaListing(
        "Input #0, avi, from 'film.avi':\n  Duration: 00:00:45.00, start: 0.000000, bitrate: "
        "341 kb/s\n  Stream #0:0: Video: mpeg4 (Simple Profile) (xvid / 0x64697678), yuv420p, "
        "320x240 [SAR 1:1 DAR 4:3], 241 kb/s, 25 fps, 25 tbr, 25 tbn\n  Stream #0:1: Audio: mp3 "
        "(U[0][0][0] / 0x0055), 44100 Hz, mono, fltp, 64 kb/s\nAt least one output file must "
        "be specified\n"));
}

// A film alone in a queue, to AVI in parts on three converters, each converter scripted as it
// starts: a listing lists the film, a part writes its 15 s, the sound and the join their 45 s.
struct Film {
    std::vector<std::shared_ptr<FakeConverterState>> processes;
    std::size_t answered = 0;
    job::IncrementalLog log;
    job::Run run;
    job::ConversionJob::Clock::time_point now{};

    Film(const std::string& input, const std::string& out,
         const std::vector<job::ResumeStep>& plan = {})
        : run({input}, Request(input, out), 1, MakeJobs(),
              [this](const job::QueueLog::Entry& entry) {
                  entry.own_line ? log.AddLine(entry.text) : log.Clean(entry.text);
              }) {
        run.GoOnFrom(plan);
        run.Start(now);
    }
    static job::ConversionRequest Request(const std::string& input, const std::string& out) {
        job::ConversionRequest request;
        request.app_folder = job::FolderPart(input);
        request.output_folder = out;
        request.format_index = 0;  // AVI
        request.parts_width = 3;
        return request;
    }
    job::Run::JobFactory MakeJobs() {
        return [this] {
            return std::make_unique<job::ConversionJob>([this] {
                processes.push_back(std::make_shared<FakeConverterState>());
                return std::make_unique<FakeConverterProcess>(processes.back());
            });
        };
    }
    static bool Joins(const FakeConverterState& process) {
        const std::vector<std::string>& arguments = process.started.at(0).arguments;
        return std::find(arguments.begin(), arguments.end(), "concat") != arguments.end();
    }
    // Answers each converter started since, up to the join unless join; true once the join
    // has started.
    bool Answer(bool join) {
        for (; answered < processes.size(); ++answered) {
            FakeConverterState& process = *processes[answered];
            const job::ConverterCommand& command = process.started.at(0);
            if (Joins(process) && !join) {
                return true;
            }
            if (command.program.ends_with(job::kProbeFileName)) {
                process.waiting += FilmListing();
                process.exit = {1, 0};
            } else {
                const bool part = std::find(command.arguments.begin(), command.arguments.end(),
                                            "-copyts") != command.arguments.end();
                WriteConverted(command);
                process.waiting += std::string("frame=  375 fps=0.0 q=5.0 Lsize=  389kB time=") +
                                   (part ? "00:00:15.00" : "00:00:45.00") + " bitrate= 1k\n";
                process.exit = {0, 0};
            }
            process.running = false;
        }
        return false;
    }
    void Tick() {
        now += std::chrono::milliseconds(100);
        run.Tick(now);
    }
};

// A film in parts killed while its parts are joined: the next start removes the half-joined
// output (the file it reserved), and the parts, and the film ends under its own name, nothing
// else beside it.
TEST(GoingOn, AKillAtTheJoinLeavesTheOutputOfOneRun) {
    if (RunsUnderWine()) {
        GTEST_SKIP() << "Wine keeps no time a file was made";
    }
    Folders f;
    const std::string input = f.folder.Touch("film.avi", 100);
    const std::string out = f.folder.MakeFolder("out");
    auto first = std::make_unique<Film>(input, out);
    bool joining = false;
    for (int tick = 0; tick < 50 && !joining; ++tick) {
        first->Tick();
        joining = first->Answer(false);
    }
    ASSERT_TRUE(joining);
    ASSERT_TRUE(first->run.InParts());
    WriteConvertedBytes(first->processes[first->answered]->started[0], 100);
    const std::vector<std::string> parts = Names(out);
    ASSERT_GT(parts.size(), 1u);  // the output and the parts' folder
    job::LeaveRunRecord();
    first.reset();
    job::EndRunRecord();

    job::BeginRunRecord(f.states);
    std::unique_ptr<job::InterruptedRun> interrupted = job::TakeInterruptedRun(f.states);
    ASSERT_TRUE(interrupted);
    job::RemoveInterruptedFiles(*interrupted);
    const std::vector<job::ResumeStep> plan = job::PlanResume(interrupted->record.journal);
    job::RemoveOutdated(plan, interrupted->record.journal);
    auto next = std::make_unique<Film>(input, out, plan);
    job::RemoveInterrupted(*interrupted);
    for (int tick = 0; tick < 50 && next->run.Running(); ++tick) {
        next->Answer(true);
        next->Tick();
    }
    EXPECT_FALSE(next->run.Running());
    EXPECT_TRUE(next->log.Text().ends_with("1 of 1 files converted.\r\n")) << next->log.Text();
    EXPECT_EQ(Names(out), std::vector<std::string>{"film.avi"});
    EXPECT_EQ(Read(out + "/film.avi"), "converted");
    next.reset();
    job::EndRunRecord();
    EXPECT_TRUE(std::filesystem::is_empty(job::PathFromUtf8(f.states)));
}

}  // namespace
