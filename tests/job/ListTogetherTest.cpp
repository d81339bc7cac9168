#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <thread>

#ifndef _WIN32
#include <unistd.h>
#endif

#include "../support/FakeConverterProcess.h"
#include "ConvertedOutput.h"
#include "TempFolder.h"
#include "log/IncrementalLog.h"
#include "run/ListingBatch.h"
#include "run/Run.h"

namespace {

using job::FileOutcome;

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

// One converter start, scripted by the test.
struct Started {
    std::shared_ptr<FakeConverterState> state = std::make_shared<FakeConverterState>();
    job::ConverterCommand command;
    std::vector<std::string> inputs;  // what it opens ("-i")
};

// The probe's JSON of a small Xvid AVI with sound; tags, when given, are its video's.
std::string Listing(const std::string& tags = "{}") {
    return R"({"streams": [{"index": 0, "codec_type": "video", "codec_name": "mpeg4",)"
           R"( "pix_fmt": "yuv420p", "width": 320, "height": 240, "r_frame_rate": "25/1",)"
           R"( "avg_frame_rate": "25/1", "tags": )" +
           tags +
           R"(}, {"index": 1, "codec_type": "audio", "codec_name": "mp3", "sample_rate": "44100",)"
           R"( "channels": 2}], "chapters": [], "format": {"format_name": "avi",)"
           R"( "start_time": "0.000000", "duration": "10.000000"}})"
           "\n";
}

constexpr const char* kCannotOpen =
    R"({"error": {"code": -1094995529, "string": "Invalid data found when processing input"}})"
    "\n";

// A queue to MP4 that lists its files ahead and checks its outputs together; every converter
// it starts is sorted into the listings of inputs, the checks of outputs and the conversions.
struct TogetherFixture {
    TempFolder folder;
    std::vector<std::string> inputs;
    std::vector<Started> listings, checks, conversions;
    job::IncrementalLog log;
    job::Run run;
    job::ConversionJob::Clock::time_point now{};
    bool begun = false;

    TogetherFixture(const std::vector<std::string>& names, std::size_t width)
        : run(MakeRun(names, width)) {
        run.ListTogether(MakeProcess());
    }

    job::ProcessFactory MakeProcess() {
        return [this] {
            return std::make_unique<RoutedProcess>(
                [this](const job::ConverterCommand& command) { return Route(command); });
        };
    }
    // A run stays where it is made: it is made in its place.
    job::Run MakeRun(const std::vector<std::string>& names, std::size_t width) {
        for (const std::string& name : names) {
            inputs.push_back(folder.Touch(name, 5));
        }
        job::ConversionRequest request;
        request.app_folder = folder.Folder();
        request.format_index = 3;
        request.look_first = true;
        return job::Run(
            inputs, request, width,
            [make_process = MakeProcess()] {
                return std::make_unique<job::ConversionJob>(make_process);
            },
            [this](const job::QueueLog::Entry& entry) {
                entry.own_line ? log.AddLine(entry.text) : log.Clean(entry.text);
            });
    }

    std::shared_ptr<FakeConverterState> Route(const job::ConverterCommand& command) {
        Started started;
        started.command = command;
        const std::vector<std::string>& arguments = command.arguments;
        for (std::size_t i = 0; i + 1 < arguments.size(); ++i) {
            if (arguments[i] == "-i") {
                // A Windows path is given with the explicit protocol ("file:C:\\…").
                const std::string& input = arguments[i + 1];
                started.inputs.push_back(input.starts_with("file:") ? input.substr(5) : input);
            }
        }
        const bool listing = command.program.ends_with(job::kProbeFileName);
        const bool check =
            listing && (!command.descriptors.empty() || started.inputs.front().ends_with(".mp4"));
        (check ? checks : listing ? listings : conversions).push_back(started);
        return started.state;
    }

    job::Run::Step Tick() {
        if (!begun) {
            begun = true;
            run.Start(now);
        }
        now += std::chrono::milliseconds(100);
        return run.Tick(now, 100);
    }
    void TickToTheEnd() {
        for (int tick = 0; tick < 20 && run.Running(); ++tick) {
            Tick();
        }
    }

    // The probe prints text (a listing by default) and exits as ffprobe does: with 0, or with
    // 1 for a file it cannot open.
    static void Lists(Started& probe, const std::string& text = Listing()) {
        probe.state->waiting += text;
        probe.state->exit = {text == kCannotOpen ? 1 : 0, 0};
        probe.state->running = false;
    }
    static void ListsAll(std::vector<Started>& probes) {
        for (Started& probe : probes) {
            if (probe.state->running) {
                Lists(probe);
            }
        }
    }
    static std::vector<std::string> InputsOf(const std::vector<Started>& probes,
                                             std::size_t from = 0) {
        std::vector<std::string> inputs;
        for (std::size_t i = from; i < probes.size(); ++i) {
            EXPECT_EQ(probes[i].inputs.size(), 1u);  // one file a probe
            inputs.insert(inputs.end(), probes[i].inputs.begin(), probes[i].inputs.end());
        }
        return inputs;
    }
    // The conversion writes its output and exits with 0.
    void Finish(std::size_t n) {
        WriteConverted(conversions.at(n).command);
        conversions[n].state->exit = {0, 0};
        conversions[n].state->running = false;
    }
    std::string Output(const std::string& name) const { return folder.Folder() + name + ".mp4"; }
    bool Logged(const std::string& text) const {
        return log.Text().find(text) != std::string::npos;
    }
};

// The waiting files are listed, one probe a file and several at once, before their turns: a
// turn starts its conversion at once, the finished outputs are checked beside the next files'
// conversions, and a file is reported once its check has listed it.
TEST(ListTogether, FilesAreListedAheadAndCheckedBesideTheNextConversion) {
    TogetherFixture f({"a.avi", "b.avi", "c.avi"}, 1);
    f.Tick();
    EXPECT_EQ(TogetherFixture::InputsOf(f.listings), f.inputs);
    EXPECT_TRUE(f.conversions.empty());  // the first turn waits for its listing
    EXPECT_TRUE(f.run.LookSoon());

    TogetherFixture::ListsAll(f.listings);
    f.Tick();
    ASSERT_EQ(f.conversions.size(), 1u);
    EXPECT_EQ(f.conversions[0].inputs, std::vector<std::string>{f.inputs[0]});
    EXPECT_EQ(f.listings.size(), 3u);  // no file listed itself

    f.Finish(0);
    f.Tick();
    EXPECT_EQ(f.conversions.size(), 2u);  // the next file started in the same tick
    // a's output waits beside b's conversion for others to be checked with it, a while only.
    EXPECT_TRUE(f.checks.empty());
    for (auto waited = std::chrono::milliseconds(100); waited <= job::OutputChecks::kGather;
         waited += std::chrono::milliseconds(100)) {
        f.Tick();
    }
    ASSERT_EQ(f.checks.size(), 1u);
    EXPECT_EQ(f.checks[0].inputs.size(), 1u);
    EXPECT_FALSE(f.Logged("Output file:"));
    EXPECT_TRUE(f.run.LookSoon());
    TogetherFixture::Lists(f.checks[0]);
    f.Tick();
    EXPECT_TRUE(f.Logged("Output file: " + f.Output("a") + "\r\n"));

    // Once nothing converts, what waits is checked at once: b's and c's outputs together.
    f.Finish(1);
    f.Tick();
    f.Finish(2);
    f.Tick();
    ASSERT_EQ(f.checks.size(), 3u);
    TogetherFixture::ListsAll(f.checks);
    f.TickToTheEnd();
    EXPECT_FALSE(f.run.Running());
    std::string expected;
    for (std::size_t n = 0; n < 3; ++n) {
        const std::string name(1, char('a' + n));
        expected += "[" + std::to_string(n + 1) + " of 3] " + f.inputs[n] + "\r\n" +
                    "Output file: " + f.Output(name) + "\r\n";
    }
    EXPECT_EQ(f.log.Text(), expected + "3 of 3 files converted.\r\n");
    EXPECT_EQ(f.listings.size(), 3u);
    EXPECT_EQ(f.checks.size(), 3u);
}

// Files listed ahead weigh their lengths before their turns: a queue converted one file at a
// time knows all its work once its listings are in, and says its time left after its first 2 s.
TEST(ListTogether, FilesListedAheadAreWeighedBeforeTheirTurns) {
    TogetherFixture f({"a.avi", "b.avi", "c.avi"}, 1);
    f.Tick();
    TogetherFixture::ListsAll(f.listings);
    f.Tick();
    ASSERT_EQ(f.conversions.size(), 1u);
    while (f.run.Seconds(f.now) < job::Run::kLeftAfterSeconds) {
        f.Tick();
    }
    // a has converted 5 s of its 10 s in its 2 s: 25 s of the queue's 30 s left at 2.5 a second.
    f.conversions[0].state->waiting = "frame=1 fps=1 q=1 size=1kB time=00:00:05.00\r\n";
    f.Tick();
    EXPECT_NEAR(f.run.Fraction().value_or(-1), 5.0 / 30, 1e-9);
    ASSERT_TRUE(f.run.TimeLeft(f.now).has_value());
    EXPECT_NEAR(*f.run.TimeLeft(f.now), 10, 1);
}

// A file that changed between its listing and its turn, in size, in the time it was written,
// replaced by another file of the same size and time, or rewritten in place with its size and
// time put back, is listed again by its own job.
TEST(ListTogether, AFileChangedBeforeItsTurnIsListedAgain) {
    for (const std::string change :
         {"size", "time written", "replaced alike", "rewritten in place"}) {
        SCOPED_TRACE(change);
        TogetherFixture f({"a.avi", "b.avi"}, 1);
        f.Tick();
        TogetherFixture::ListsAll(f.listings);
        f.Tick();
        ASSERT_EQ(f.conversions.size(), 1u);
        const std::filesystem::path b = job::PathFromUtf8(f.inputs[1]);
        if (change == "size") {
            std::ofstream(b, std::ios::binary | std::ios::app) << "more";
        } else if (change == "time written") {
            std::filesystem::last_write_time(
                b, std::filesystem::last_write_time(b) - std::chrono::hours(1));
        } else if (change == "rewritten in place") {
            // The file system's clock moves on in steps: wait until a change now is seen as
            // later than b's creation, then write other bytes into b and put its time back.
            const std::uint64_t created = job::StampOf(f.inputs[1])->changed;
            const std::string probe = f.folder.Touch("probe", 1);
            while (job::StampOf(probe)->changed <= created) {
                std::filesystem::last_write_time(job::PathFromUtf8(probe),
                                                 std::filesystem::file_time_type::clock::now());
            }
            const auto written = std::filesystem::last_write_time(b);
            const std::uintmax_t size = std::filesystem::file_size(b);
            std::ofstream(b, std::ios::binary | std::ios::trunc) << std::string(size, 'y');
            std::filesystem::last_write_time(b, written);
            ASSERT_EQ(std::filesystem::file_size(b), size);
        } else {
            // Another file, with b's size and time, moved over b.
            const std::filesystem::path other = job::PathFromUtf8(f.folder.Touch("other", 5));
            std::filesystem::last_write_time(other, std::filesystem::last_write_time(b));
            std::filesystem::rename(other, b);
        }
        f.Finish(0);
        f.Tick();
        ASSERT_EQ(f.listings.size(), 3u);
        EXPECT_EQ(f.listings[2].inputs, std::vector<std::string>{f.inputs[1]});
        EXPECT_EQ(f.conversions.size(), 1u);  // b's conversion waits for b's own listing
        TogetherFixture::Lists(f.listings[2]);
        f.Tick();
        EXPECT_EQ(f.conversions.size(), 2u);
    }
}

// A file the probe cannot open is listed again by its own job, which refuses it as it refuses
// such a file; the files after it keep their own listings.
TEST(ListTogether, AFileTheProbeCannotOpenIsRefusedInItsOwnWords) {
    TogetherFixture f({"a.avi", "b.avi", "c.avi", "d.avi"}, 1);
    f.Tick();
    ASSERT_EQ(TogetherFixture::InputsOf(f.listings), f.inputs);
    TogetherFixture::Lists(f.listings[1], kCannotOpen);
    TogetherFixture::ListsAll(f.listings);
    f.Tick();
    ASSERT_EQ(f.conversions.size(), 1u);
    f.Finish(0);
    f.Tick();
    // b's turn: its own listing, which says what the one ahead said.
    ASSERT_EQ(f.listings.size(), 5u);
    EXPECT_EQ(f.listings[4].inputs, std::vector<std::string>{f.inputs[1]});
    TogetherFixture::Lists(f.listings[4], kCannotOpen);
    f.Tick();
    EXPECT_EQ(f.run.Queue().Files()[1].outcome, FileOutcome::Refused);
    EXPECT_EQ(f.run.Queue().Files()[1].reason,
              "The input is not a video or sound file that can be converted.");
    ASSERT_EQ(f.conversions.size(), 2u);  // c, from its listing ahead
    EXPECT_EQ(f.conversions[1].inputs, std::vector<std::string>{f.inputs[2]});
    EXPECT_EQ(f.listings.size(), 5u);
}

// Outputs that finish together are checked together, each by its own probe: one that does not
// open fails alone, its output removed.
TEST(ListTogether, ACheckThatFailsIsTheOutputsAloneAndFailsItOnly) {
    TogetherFixture f({"a.avi", "b.avi", "c.avi"}, 3);
    f.Tick();
    TogetherFixture::ListsAll(f.listings);
    f.Tick();
    ASSERT_EQ(f.conversions.size(), 3u);
    for (std::size_t n = 0; n < 3; ++n) {
        f.Finish(n);
    }
    f.Tick();
    ASSERT_EQ(f.checks.size(), 3u);
    TogetherFixture::Lists(f.checks[1], kCannotOpen);
    TogetherFixture::ListsAll(f.checks);
    f.TickToTheEnd();
    EXPECT_TRUE(f.Logged("Output file: " + f.Output("a")));
    EXPECT_TRUE(f.Logged("Conversion failed: the output does not open.\r\n"));
    EXPECT_FALSE(job::EntryExists(f.Output("b")));
    EXPECT_TRUE(f.Logged("2 of 3 files converted; not converted: " + f.inputs[1] +
                         " (the output does not open).\r\n"))
        << f.log.Text();
    EXPECT_TRUE(job::EntryExists(f.Output("c")));
    EXPECT_EQ(f.checks.size(), 3u);
}

// Stop and closing while a listing and a check run: both probes are ended; Stop gives up the
// check and not the finished file, closing leaves that file alone, and nothing is left.
TEST(ListTogether, StopAndCloseWhileAListingAndACheckRun) {
    for (const bool closing : {false, true}) {
        SCOPED_TRACE(closing ? "close" : "stop");
        TogetherFixture f({"a.avi", "b.avi", "c.avi"}, 2);
        f.Tick();
        // a is listed, b is under way: a starts, b's turn waits.
        ASSERT_EQ(f.listings.size(), 3u);
        TogetherFixture::Lists(f.listings[0]);
        f.Tick();
        ASSERT_EQ(f.conversions.size(), 1u);
        f.Finish(0);
        for (int tick = 0; tick < 20 && f.checks.empty(); ++tick) {
            f.Tick();
        }
        ASSERT_EQ(f.checks.size(), 1u);
        EXPECT_TRUE(f.run.LookSoon());
        if (closing) {
            f.run.Close();
        } else {
            f.run.Stop();
            f.TickToTheEnd();
            EXPECT_FALSE(f.run.Running());
            EXPECT_TRUE(f.Logged("1 of 3 files converted; not converted: " + f.inputs[1] +
                                 " (not started), " + f.inputs[2] + " (not started).\r\n"))
                << f.log.Text();
        }
        EXPECT_TRUE(f.listings[1].state->terminated);
        EXPECT_TRUE(f.listings[2].state->terminated);
        EXPECT_TRUE(f.checks[0].state->terminated);
        EXPECT_TRUE(job::EntryExists(f.Output("a")));
        EXPECT_EQ(f.conversions.size(), 1u);
        EXPECT_EQ(f.listings.size(), 3u);
    }
}

// Paused in the instant after a file's converter has exited, then stopped: the finished file
// still gets its check and is reported, and the queue ends, whether the pause came before
// the tick that saw the exit or after it.
TEST(ListTogether, PausedJustAfterAConverterExitedAStoppedQueueEnds) {
    for (const bool seen : {false, true}) {
        SCOPED_TRACE(seen ? "the exit seen before the pause" : "the exit not yet seen");
        TogetherFixture f({"a.avi", "b.avi", "c.avi"}, 1);
        f.Tick();
        TogetherFixture::ListsAll(f.listings);
        f.Tick();
        ASSERT_EQ(f.conversions.size(), 1u);
        f.Finish(0);
        if (seen) {
            f.Tick();
        }
        f.run.Pause(f.now);
        f.Tick();
        f.run.Stop();
        EXPECT_FALSE(f.run.Paused());
        for (int tick = 0; tick < 30 && f.run.Running(); ++tick) {
            f.Tick();
            TogetherFixture::ListsAll(f.checks);
        }
        EXPECT_FALSE(f.run.Running());
        EXPECT_TRUE(f.Logged("Output file: " + f.Output("a") + "\r\n")) << f.log.Text();
        // b started beside a's check once a's exit was seen: it is stopped.
        EXPECT_TRUE(f.Logged("1 of 3 files converted; not converted: " + f.inputs[1] +
                             (seen ? " (stopped), " : " (not started), ") + f.inputs[2] +
                             " (not started).\r\n"))
            << f.log.Text();
    }
}

// A listing that hangs on a file holds its turn for a bounded time only: then the file lists
// itself, the listing is ended, and the files it had not listed are listed again.
TEST(ListTogether, ATurnWaitsForAHungListingOnlySoLong) {
    TogetherFixture f({"a.avi", "b.avi"}, 1);
    f.Tick();
    ASSERT_EQ(f.listings.size(), 2u);
    const auto wait = job::ListingsAhead::kLongestWait;
    for (auto waited = std::chrono::milliseconds(0); waited < wait;
         waited += std::chrono::milliseconds(100)) {
        f.Tick();
    }
    f.Tick();
    EXPECT_TRUE(f.listings[0].state->terminated);
    EXPECT_TRUE(f.listings[1].state->terminated);
    ASSERT_EQ(f.listings.size(), 4u);
    std::vector<std::string> again = TogetherFixture::InputsOf(f.listings, 2);
    std::sort(again.begin(), again.end());
    EXPECT_EQ(again, f.inputs);  // a's own, and b again
    TogetherFixture::ListsAll(f.listings);
    f.Tick();
    ASSERT_EQ(f.conversions.size(), 1u);
    f.Finish(0);
    f.Tick();
    EXPECT_EQ(f.conversions.size(), 2u);  // b from the second listing
    EXPECT_EQ(f.listings.size(), 4u);
}

// Each probe's listing is its file's alone, taken once the probe has exited by itself and all
// it wrote is read, in the files' order whichever ends first; a probe killed, crashed, cut
// short or flooding lists nothing.
TEST(ListingBatch, EachFilesListingIsItsOwnProbes) {
    struct Case {
        const char* what;
        std::string text;
        job::ConverterExit exit;
        bool readable;
        std::string error;
    };
    const Case cases[] = {
        {"listed", Listing(), {0, 0}, true, ""},
        {"does not open",
         kCannotOpen,
         {1, 0},
         false,
         "/in/b.avi: Invalid data found when processing input"},
        {"killed", Listing(), {0, 9}, false, ""},
        {"crashed on Windows", Listing(), {3221225477LL, 0}, false, ""},
        {"cut short", Listing().substr(0, 100), {0, 0}, false, ""},
        {"flooding", std::string(job::kMaxListingBytes + 10, ' ') + Listing(), {0, 0}, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::shared_ptr<FakeConverterState>> states;
        const job::ProcessFactory make_process = [&states] {
            states.push_back(std::make_shared<FakeConverterState>());
            return std::make_unique<FakeConverterProcess>(states.back());
        };
        std::vector<job::ConverterCommand> probes;
        for (const char* input :
             {"/in/a.avi", "/in/b.avi", "/in/c.avi", "/in/d.avi", "/in/e.avi", "/in/f.avi"}) {
            probes.push_back(job::MakeProbeCommand("/q/", input));
        }
        job::ListingBatch batch;
        ASSERT_TRUE(batch.Start(make_process, probes));
        ASSERT_EQ(states.size(), job::ListingBatch::kWidth);  // the rest once these end
        // b's probe ends first, read as it comes in pieces; a's listing is still first.
        for (std::size_t at = 0; at < c.text.size(); at += 64 * 1024) {
            states[1]->waiting += c.text.substr(at, 64 * 1024);
            batch.Read(64 * 1024);
        }
        states[1]->exit = c.exit;
        states[1]->running = false;
        EXPECT_TRUE(batch.Due());
        for (int read = 0; read < 100 && !states[1]->terminated; ++read) {
            batch.Read(64 * 1024);
        }
        EXPECT_TRUE(batch.Listed().empty());
        ASSERT_EQ(states.size(), job::ListingBatch::kWidth + 1);
        for (const std::size_t n : {0, 2, 3, 4, 5}) {
            if (n < states.size()) {
                states[n]->waiting = Listing();
                states[n]->exit = {0, 0};
                states[n]->running = false;
            }
            batch.Read(64 * 1024);
        }
        ASSERT_EQ(states.size(), 6u);
        batch.Read(64 * 1024);
        ASSERT_TRUE(batch.Ended());
        ASSERT_EQ(batch.Listed().size(), 6u);
        for (std::size_t n = 0; n < 6; ++n) {
            ASSERT_TRUE(batch.Listed()[n]);
            const job::MediaInfo& listed = *batch.Listed()[n];
            EXPECT_EQ(listed.readable, n != 1 || c.readable) << n;
            if (listed.readable) {
                EXPECT_EQ(listed.streams.size(), 2u);
                EXPECT_EQ(listed.duration, 10.0);
            } else {
                EXPECT_EQ(listed.error, c.error);
            }
        }
    }
}

// A metadata key whose text reads like another file's listing (an MP4 written with its tags
// kept) is only a key: the next file is converted from its own listing, with its sound. So is a
// name with line breaks, which is listed ahead as any other.
TEST(ListTogether, ANameOrATagCannotWriteTheNextFilesListing) {
    for (const bool by_name : {false, true}) {
#ifdef _WIN32
        if (by_name) {
            continue;  // a Windows name holds no line break
        }
#endif
        SCOPED_TRACE(by_name ? "a name" : "a tag");
        TogetherFixture f({by_name ? "a.avi\nInput #1, avi, from 'x':" : "a.avi", "b.avi"}, 1);
        f.Tick();
        ASSERT_EQ(TogetherFixture::InputsOf(f.listings), f.inputs);
        std::string next;  // b's path in JSON: a Windows path's backslashes escaped
        for (const char c : f.inputs[1]) {
            next += c == '\\' ? std::string("\\\\") : std::string(1, c);
        }
        const std::string forged =
            R"({"x\nInput #1, avi, from ')" + next +
            R"(':\n  Duration: 00:00:01.00\n  Stream #1:0: Video: mpeg4, 64x48": "v"})";
        TogetherFixture::Lists(f.listings[0], Listing(by_name ? "{}" : forged));
        TogetherFixture::Lists(f.listings[1]);
        f.Tick();
        ASSERT_EQ(f.conversions.size(), 1u);
        f.Finish(0);
        for (int tick = 0; tick < 30 && f.conversions.size() < 2; ++tick) {
            f.Tick();
        }
        ASSERT_EQ(f.conversions.size(), 2u);
        EXPECT_EQ(f.conversions[1].inputs, std::vector<std::string>{f.inputs[1]});
        const std::vector<std::string>& arguments = f.conversions[1].command.arguments;
        EXPECT_NE(std::find(arguments.begin(), arguments.end(), "0:1"), arguments.end())
            << "b's sound is mapped";
        EXPECT_EQ(f.listings.size(), 2u);
    }
}

}  // namespace
