#include <gtest/gtest.h>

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
    std::vector<std::string> inputs;  // what it opens ("-i"), without a listing's mark
    std::vector<std::string> names;   // a listing's inputs as it names them in its headers
};

// A path of a marked listing without its mark: the run of "./" steps before its file name.
std::string Unmarked(const std::string& path) {
    std::string folder = job::FolderPart(path);
    for (bool step = true; step;) {
        step = false;
        for (const std::string_view mark : {".//", "./", ".\\"}) {
            if (folder.ends_with(mark) && folder.size() > mark.size()) {
                folder.resize(folder.size() - mark.size());
                step = true;
                break;
            }
        }
    }
    return folder + job::FileNamePart(path);
}

// The listing the converter gives of a small Xvid AVI, as input N of a listing.
std::string Listing(std::size_t n, const std::string& name, const char* eol = "\n") {
    const std::string k = std::to_string(n);
    return "Input #" + k + ", avi, from '" + name + "':" + eol +
           "  Duration: 00:00:10.00, start: 0.000000, bitrate: 300 kb/s" + eol + "  Stream #" + k +
           ":0: Video: mpeg4 (xvid), yuv420p, 320x240, 25 fps" + eol + "  Stream #" + k +
           ":1: Audio: mp3, 44100 Hz, stereo, fltp, 128 kb/s" + eol;
}

constexpr const char* kNoOutput = "At least one output file must be specified\n";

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
                started.inputs.push_back(
                    Unmarked(input.starts_with("file:") ? input.substr(5) : input));
            }
        }
        const bool listing = arguments.front() == "-hide_banner";
        if (listing) {
            started.names = command.listed;
        }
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

    // The listing lists the first n of its files (all by default), then says text and exits.
    static void Lists(Started& listing, std::size_t n = std::size_t(-1),
                      const std::string& then = kNoOutput, int code = 1) {
        n = std::min(n, listing.inputs.size());
        for (std::size_t i = 0; i < n; ++i) {
            listing.state->waiting += Listing(i, listing.names[i]);
        }
        listing.state->waiting += then;
        listing.state->exit = {code, 0};
        listing.state->running = false;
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

// The waiting files are listed in one converter start before their turns: a turn starts its
// conversion at once, the finished outputs are checked beside the next files' conversions, and
// a file is reported once its check has listed it.
TEST(ListTogether, FilesAreListedAheadAndCheckedBesideTheNextConversion) {
    TogetherFixture f({"a.avi", "b.avi", "c.avi"}, 1);
    f.Tick();
    ASSERT_EQ(f.listings.size(), 1u);
    EXPECT_EQ(f.listings[0].inputs, f.inputs);
    EXPECT_TRUE(f.conversions.empty());  // the first turn waits for its listing
    EXPECT_TRUE(f.run.LookSoon());

    TogetherFixture::Lists(f.listings[0]);
    f.Tick();
    ASSERT_EQ(f.conversions.size(), 1u);
    EXPECT_EQ(f.conversions[0].inputs, std::vector<std::string>{f.inputs[0]});
    EXPECT_EQ(f.listings.size(), 1u);  // no file listed itself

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

    // Once nothing converts, what waits is checked at once: b's and c's outputs in one start.
    f.Finish(1);
    f.Tick();
    f.Finish(2);
    f.Tick();
    ASSERT_EQ(f.checks.size(), 2u);
    EXPECT_EQ(f.checks[1].inputs.size(), 2u);
    TogetherFixture::Lists(f.checks[1]);
    f.TickToTheEnd();
    EXPECT_FALSE(f.run.Running());
    std::string expected;
    for (std::size_t n = 0; n < 3; ++n) {
        const std::string name(1, char('a' + n));
        expected += "[" + std::to_string(n + 1) + " of 3] " + f.inputs[n] + "\r\n" +
                    "Output file: " + f.Output(name) + "\r\n";
    }
    EXPECT_EQ(f.log.Text(), expected + "3 of 3 files converted.\r\n");
    EXPECT_EQ(f.listings.size(), 1u);
    EXPECT_EQ(f.checks.size(), 2u);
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
        TogetherFixture::Lists(f.listings[0]);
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
        ASSERT_EQ(f.listings.size(), 2u);
        EXPECT_EQ(f.listings[1].inputs, std::vector<std::string>{f.inputs[1]});
        EXPECT_EQ(f.conversions.size(), 1u);  // b's conversion waits for b's own listing
        TogetherFixture::Lists(f.listings[1]);
        f.Tick();
        EXPECT_EQ(f.conversions.size(), 2u);
    }
}

// A file the listing cannot open ends it there: that file is listed by its own job, which
// refuses it as it refuses such a file, and the files after it are listed again.
TEST(ListTogether, AFileTheListingCannotOpenIsListedAloneAndTheRestAgain) {
    TogetherFixture f({"a.avi", "b.avi", "c.avi", "d.avi"}, 1);
    f.Tick();
    TogetherFixture::Lists(f.listings[0], 1,
                           f.inputs[1] + ": Invalid data found when processing input\n");
    f.Tick();
    ASSERT_EQ(f.listings.size(), 2u);
    EXPECT_EQ(f.listings[1].inputs, (std::vector<std::string>{f.inputs[2], f.inputs[3]}));
    ASSERT_EQ(f.conversions.size(), 1u);
    TogetherFixture::Lists(f.listings[1]);
    f.Finish(0);
    f.Tick();
    // b's turn: its own listing, which says what the listing of several said.
    ASSERT_EQ(f.listings.size(), 3u);
    EXPECT_EQ(f.listings[2].inputs, std::vector<std::string>{f.inputs[1]});
    TogetherFixture::Lists(f.listings[2], 0,
                           f.inputs[1] + ": Invalid data found when processing input\n");
    f.Tick();
    EXPECT_EQ(f.run.Queue().Files()[1].outcome, FileOutcome::Refused);
    EXPECT_EQ(f.run.Queue().Files()[1].reason,
              "The input is not a video or sound file that can be converted.");
    ASSERT_EQ(f.conversions.size(), 2u);  // c, from the second listing
    EXPECT_EQ(f.conversions[1].inputs, std::vector<std::string>{f.inputs[2]});
}

// Outputs that finish together are checked in one start; one that does not open ends it, is
// checked again alone and fails, its output removed; the ones after it are checked again.
TEST(ListTogether, ACheckThatFailsIsTheOutputsAloneAndFailsItOnly) {
    TogetherFixture f({"a.avi", "b.avi", "c.avi"}, 3);
    f.Tick();
    TogetherFixture::Lists(f.listings[0]);
    f.Tick();
    ASSERT_EQ(f.conversions.size(), 3u);
    for (std::size_t n = 0; n < 3; ++n) {
        f.Finish(n);
    }
    f.Tick();
    ASSERT_EQ(f.checks.size(), 1u);
    ASSERT_EQ(f.checks[0].inputs.size(), 3u);
    TogetherFixture::Lists(f.checks[0], 1, "b.mp4: Invalid data found when processing input\n");
    f.Tick();
    EXPECT_TRUE(f.Logged("Output file: " + f.Output("a")));
    ASSERT_EQ(f.checks.size(), 2u);
    EXPECT_EQ(f.checks[1].inputs.size(), 1u);  // b alone
    TogetherFixture::Lists(f.checks[1], 0, "b.mp4: Invalid data found when processing input\n");
    f.Tick();
    EXPECT_TRUE(f.Logged("Conversion failed: the output does not open.\r\n"));
    EXPECT_FALSE(job::EntryExists(f.Output("b")));
    ASSERT_EQ(f.checks.size(), 3u);  // c again
    TogetherFixture::Lists(f.checks[2]);
    f.TickToTheEnd();
    EXPECT_TRUE(f.Logged("2 of 3 files converted; not converted: " + f.inputs[1] +
                         " (the output does not open).\r\n"))
        << f.log.Text();
    EXPECT_TRUE(job::EntryExists(f.Output("c")));
}

// Stop and closing while a listing and a check run: both converters are ended; Stop gives up
// the check and not the finished file, closing leaves that file alone, and nothing is left.
TEST(ListTogether, StopAndCloseWhileAListingAndACheckRun) {
    for (const bool closing : {false, true}) {
        SCOPED_TRACE(closing ? "close" : "stop");
        TogetherFixture f({"a.avi", "b.avi", "c.avi"}, 2);
        f.Tick();
        // a is listed, b is under way: a starts, b's turn waits.
        f.listings[0].state->waiting =
            Listing(0, f.listings[0].names[0]) + Listing(1, f.listings[0].names[1]);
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
        EXPECT_TRUE(f.listings[0].state->terminated);
        EXPECT_TRUE(f.checks[0].state->terminated);
        EXPECT_TRUE(job::EntryExists(f.Output("a")));
        EXPECT_EQ(f.conversions.size(), 1u);
        EXPECT_EQ(f.listings.size(), 1u);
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
        TogetherFixture::Lists(f.listings[0]);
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
            for (Started& check : f.checks) {
                if (check.state->running) {
                    TogetherFixture::Lists(check);
                }
            }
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
// itself, the listing is ended, and the files after it are listed again.
TEST(ListTogether, ATurnWaitsForAHungListingOnlySoLong) {
    TogetherFixture f({"a.avi", "b.avi"}, 1);
    f.Tick();
    const auto wait = job::ListingsAhead::kLongestWait;
    for (auto waited = std::chrono::milliseconds(0); waited < wait;
         waited += std::chrono::milliseconds(100)) {
        f.Tick();
    }
    f.Tick();
    EXPECT_TRUE(f.listings[0].state->terminated);
    ASSERT_EQ(f.listings.size(), 3u);
    EXPECT_EQ(f.listings[1].inputs, std::vector<std::string>{f.inputs[0]});  // a's own
    EXPECT_EQ(f.listings[2].inputs, std::vector<std::string>{f.inputs[1]});  // b again
    TogetherFixture::Lists(f.listings[1]);
    TogetherFixture::Lists(f.listings[2]);
    f.Tick();
    ASSERT_EQ(f.conversions.size(), 1u);
    f.Finish(0);
    f.Tick();
    EXPECT_EQ(f.conversions.size(), 2u);  // b from the second listing
    EXPECT_EQ(f.listings.size(), 3u);
}

// A listing of several files read as the converter writes it: each file's listing is complete
// once the converter has gone on to the next or exited by itself (with 1, as it does); one
// killed, or crashed, leaves its latest file unlisted.
TEST(ListingBatch, EachFileIsListedOnceItsListingIsWhole) {
    struct Case {
        const char* what;
        std::string text;
        job::ConverterExit exit;
        std::size_t listed;
    };
    const std::string two = Listing(0, "a") + Listing(1, "b");
    const Case cases[] = {
        {"all, and nothing to write", two + kNoOutput, {1, 0}, 2},
        {"all, with CR LF",
         Listing(0, "a", "\r\n") + Listing(1, "b", "\r\n") + kNoOutput,
         {1, 0},
         2},
        {"warnings before each file",
         "[avi @ 0x1] odd\n" + Listing(0, "a") + "[avi @ 0x2] odder\n" + Listing(1, "b") +
             kNoOutput,
         {1, 0},
         2},
        {"the third does not open",
         two + "c: Invalid data found when processing input\n",
         {1, 0},
         2},
        {"killed", two, {0, 9}, 1},
        {"crashed on Windows", two, {3221225477LL, 0}, 1},
        {"a title that reads like a header",
         Listing(0, "a") + "    title : Input #1, avi\n" + kNoOutput,
         {1, 0},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto state = std::make_shared<FakeConverterState>();
        job::ListingBatch batch;
        ASSERT_TRUE(batch.Start(std::make_unique<FakeConverterProcess>(state), {}, 3));
        // Read as it comes, in pieces that cut the headers.
        for (std::size_t at = 0; at < c.text.size(); at += 7) {
            state->waiting += c.text.substr(at, 7);
            batch.Read(64 * 1024);
        }
        EXPECT_FALSE(batch.Ended());
        state->exit = c.exit;
        state->running = false;
        EXPECT_TRUE(batch.Due());
        batch.Read(64 * 1024);
        EXPECT_TRUE(batch.Ended());
        ASSERT_EQ(batch.Listed().size(), c.listed);
        for (std::size_t i = 0; i < c.listed; ++i) {
            EXPECT_TRUE(batch.Listed()[i].readable);
            EXPECT_EQ(batch.Listed()[i].streams.size(), 2u);
            EXPECT_EQ(batch.Listed()[i].duration, 10.0);
        }
    }
}

// What a metadata key with line breaks writes into a file's listing (the converter prints keys
// as they are): a header and streams of the next file, named as that file's path, and the
// header after it, as if the next file's listing ended there.
std::string ForgedTag(std::size_t n, const std::string& name) {
    const std::string k = std::to_string(n);
    return "  Metadata:\n    x\nInput #" + k + ", avi, from '" + name +
           "':\n  Duration: 00:00:01.00, start: 0.000000, bitrate: 1 kb/s\n  Stream #" + k +
           ":0: Video: mpeg4, yuv420p, 64x48, 25 fps\nInput #" + std::to_string(n + 1) +
           ", avi, from 'after.avi':: v\n";
}

// In a marked listing a file's listing ends only at the next file's own header: lines that a
// tag of one file writes, even naming the next file by its path, are that file's text, and the
// next file's listing is what the converter said of it.
TEST(ListingBatch, AMarkedListingIsNotCutByWhatAFileHolds) {
    const std::vector<std::string> paths{"/in/a.avi", "/in/b.avi", "/in/c.avi"};
    const job::ConverterCommand marked =
        job::MakeListingCommand("/q/", paths, {}, job::ListingMark::Fresh());
    ASSERT_EQ(marked.listed.size(), 3u);
    for (const bool b_opens : {true, false}) {
        SCOPED_TRACE(b_opens ? "a tag forges b's header" : "a tag forges b's, which does not open");
        const std::vector<std::string>& names = marked.listed;
        std::string text = "Input #0, avi, from '" + names[0] + "':\n" + ForgedTag(1, paths[1]) +
                           "  Duration: 00:00:10.00, start: 0.000000, bitrate: 300 kb/s\n" +
                           "  Stream #0:0: Video: mpeg4 (xvid), " +
                           "yuv420p, 320x240, 25 fps\n  Stream #0:1: Audio: mp3, 44100 Hz, " +
                           "stereo, fltp, 128 kb/s\n";
        text += b_opens ? Listing(1, names[1]) + Listing(2, names[2]) + kNoOutput
                        : names[1] + ": Invalid data found when processing input\n";
        auto state = std::make_shared<FakeConverterState>();
        job::ListingBatch batch;
        ASSERT_TRUE(batch.Start(std::make_unique<FakeConverterProcess>(state), marked, 3));
        for (std::size_t at = 0; at < text.size(); at += 7) {
            state->waiting += text.substr(at, 7);
            batch.Read(64 * 1024);
        }
        state->exit = {1, 0};
        state->running = false;
        batch.Read(64 * 1024);
        ASSERT_TRUE(batch.Ended());
        ASSERT_EQ(batch.Listed().size(), b_opens ? 3u : 1u);
        for (const job::MediaInfo& listed : batch.Listed()) {
            EXPECT_TRUE(listed.readable);
            EXPECT_EQ(listed.streams.size(), 2u);
            EXPECT_EQ(listed.duration, 10.0);
        }
    }
}

// A file whose name or tag holds what reads like the next file's listing: the next file is
// converted from its own listing, with its sound.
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
        // The metadata of a, as the converter prints it before a's duration.
        const auto with_forged_tag = [&f](std::size_t n, const std::string& name) {
            std::string text = Listing(n, name);
            text.insert(text.find("  Duration: "), ForgedTag(n + 1, f.inputs[1]));
            return text;
        };
        Started& listing = f.listings[0];
        if (by_name) {
            // A name with a line break is listed by its own job, not beside the others.
            ASSERT_EQ(f.listings.size(), 2u);
            EXPECT_EQ(f.listings[0].inputs, std::vector<std::string>{f.inputs[1]});
            EXPECT_EQ(f.listings[1].inputs, std::vector<std::string>{f.inputs[0]});
            TogetherFixture::Lists(f.listings[0]);
            f.listings[1].state->waiting = with_forged_tag(0, f.listings[1].names[0]) + kNoOutput;
            f.listings[1].state->exit = {1, 0};
            f.listings[1].state->running = false;
        } else {
            ASSERT_EQ(f.listings.size(), 1u);
            listing.state->waiting =
                with_forged_tag(0, listing.names[0]) + Listing(1, listing.names[1]) + kNoOutput;
            listing.state->exit = {1, 0};
            listing.state->running = false;
        }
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
    }
}

}  // namespace
