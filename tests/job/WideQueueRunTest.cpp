#include <gtest/gtest.h>

#include <fstream>

#ifndef _WIN32
#include <unistd.h>
#endif

#include "../support/FakeConverterProcess.h"
#include "TempFolder.h"
#include "log/IncrementalLog.h"
#include "run/WideQueueRun.h"

namespace {

using job::FileOutcome;

// A queue of scripted converters, one state per file in the order the files start, writing
// into one log as the window's box would show it.
struct WideFixture {
    TempFolder folder;
    std::vector<std::shared_ptr<FakeConverterState>> converters;
    job::IncrementalLog log;
    job::WideQueueRun queue;
    job::ConversionJob::Clock::time_point now{};

    // With look_first each file's converter lists the input first and the finished file
    // after: three scripted converters a file (probes, converters, verifiers).
    std::vector<std::shared_ptr<FakeConverterState>> probes;
    std::vector<std::shared_ptr<FakeConverterState>> verifiers;

    WideFixture(const std::vector<std::string>& names, std::size_t width,
                const std::string& output_folder = {}, bool look_first = false) {
        std::vector<std::string> inputs;
        for (const std::string& name : names) {
            inputs.push_back(job::PathFromUtf8(name).is_absolute() ? name : folder.Touch(name, 5));
        }
        job::ConversionRequest request;
        request.look_first = look_first;  // else the scripted converter is the conversion
        request.app_folder = folder.Folder();
        request.output_folder = output_folder;
        request.format_index = 3;
        queue = job::WideQueueRun(
            inputs, request, width,
            [this, look_first] {
                auto state = std::make_shared<FakeConverterState>();
                converters.push_back(state);
                if (!look_first) {
                    return std::make_unique<job::ConversionJob>(
                        [state] { return std::make_unique<FakeConverterProcess>(state); });
                }
                auto probe = std::make_shared<FakeConverterState>();
                auto verifier = std::make_shared<FakeConverterState>();
                probes.push_back(probe);
                verifiers.push_back(verifier);
                return std::make_unique<job::ConversionJob>(
                    [probe, state, verifier, made = 0]() mutable {
                        const int which = made++;
                        return std::make_unique<FakeConverterProcess>(which == 0   ? probe
                                                                      : which == 1 ? state
                                                                                   : verifier);
                    });
            },
            [this](const job::QueueLog::Entry& entry) {
                if (entry.own_line) {
                    log.AddLine(entry.text);
                } else {
                    log.Clean(entry.text);
                }
            });
    }
    job::WideQueueRun::Step Tick() {
        now += std::chrono::milliseconds(100);
        return queue.Tick(now, 100);
    }
    // The converter of the file started n-th lists what it was asked to open (its input,
    // or its finished file) and exits as it does when given no output.
    static void Lists(FakeConverterState& converter) {
        converter.waiting =
            "Input #0, avi, from 'x':\n  Duration: 00:00:10.00, start: 0.000000\n"
            "  Stream #0:0: Video: mpeg4 (xvid), yuv420p, 320x240, 25 fps\n"
            "  Stream #0:1: Audio: mp3, 44100 Hz, stereo, fltp, 128 kb/s\n"
            "At least one output file must be specified\n";
        converter.exit = {1, 0};
        converter.running = false;
    }
    // The file started n-th writes its output and exits with code.
    void Finish(std::size_t n, int code = 0) {
        if (code == 0) {
            const job::ConverterCommand& command = converters[n]->started[0];
#ifdef _WIN32
            // By its path, which the job's handle lets others write.
            std::string path = command.arguments.back();
            if (path.starts_with("file:")) {
                path.erase(0, 5);
            }
            std::ofstream(job::PathFromUtf8(path)) << "converted";
#else
            // Into the job's own file, which it hands the converter.
            EXPECT_EQ(::write(command.output_descriptor, "converted", 9), 9);
#endif
        }
        converters[n]->exit = {code, 0};
        converters[n]->running = false;
    }
};

// Files that finish out of order: the log still reads file after file, each section whole,
// and the next file starts as soon as one ends.
TEST(WideQueueRun, FilesThatFinishOutOfOrderGiveTheLogInQueueOrder) {
    WideFixture f({"a.avi", "b.avi", "c.avi", "d.avi"}, 2, "");
    EXPECT_EQ(f.Tick().started, 2u);
    EXPECT_EQ(f.queue.RunningFiles(), (std::vector<std::size_t>{0, 1}));
    for (std::size_t n = 0; n < 2; ++n) {
        f.converters[n]->waiting = "working on " + std::to_string(n + 1) + "\r\n";
    }
    f.Finish(1);
    const auto step = f.Tick();
    EXPECT_EQ(step.ended, 1u);
    EXPECT_EQ(step.started, 1u);
    EXPECT_EQ(f.queue.RunningFiles(), (std::vector<std::size_t>{0, 2}));
    // Only the first file's section is shown yet; the second waits for it.
    EXPECT_EQ(f.log.Text(), "[1 of 4] " + f.folder.Folder() + "a.avi\r\nworking on 1\r\n");
    f.Finish(2);
    f.Tick();
    f.Finish(0);
    f.Tick();
    f.Finish(3);
    f.Tick();
    EXPECT_FALSE(f.queue.Running());
    std::string expected;
    for (const char* name : {"a", "b", "c", "d"}) {
        const std::size_t i = std::size_t(name[0] - 'a');
        expected += "[" + std::to_string(i + 1) + " of 4] " + f.folder.Folder() + name + ".avi\r\n";
        if (i < 2) {
            expected += "working on " + std::to_string(i + 1) + "\r\n";
        }
        expected += "Output file: " + f.folder.Folder() + name + ".mp4\r\n";
    }
    EXPECT_EQ(f.log.Text(), expected);
    EXPECT_EQ(f.queue.Queue().Count(FileOutcome::Written), 4u);
    EXPECT_DOUBLE_EQ(f.queue.Fraction(), 1.0);
}

// One file's failure touches no other; Stop ends every running converter, removes their
// partial files and gives up the rest.
TEST(WideQueueRun, AFailureTouchesNoOtherAndStopEndsThemAll) {
    WideFixture f({"a.avi", "b.avi", "c.avi", "d.avi", "e.avi"}, 3);
    f.Tick();
    f.Finish(0, 1);
    f.Tick();  // a failed, d started
    EXPECT_EQ(f.queue.Queue().Files()[0].outcome, FileOutcome::Failed);
    EXPECT_EQ(f.queue.RunningFiles(), (std::vector<std::size_t>{1, 2, 3}));
    std::vector<std::string> partial;
    for (const char* name : {"b.mp4", "c.mp4", "d.mp4"}) {
        partial.push_back(f.folder.Folder() + name);
        EXPECT_TRUE(job::EntryExists(partial.back()));
    }
    f.queue.Stop();
    for (int tick = 0; tick < 3 && f.queue.Running(); ++tick) {
        f.Tick();
    }
    EXPECT_FALSE(f.queue.Running());
    for (std::size_t n = 1; n < 4; ++n) {
        EXPECT_TRUE(f.converters[n]->terminated);
    }
    EXPECT_EQ(f.converters.size(), 4u);  // e never started
    EXPECT_EQ(f.queue.Queue().Count(FileOutcome::Stopped), 3u);
    EXPECT_EQ(f.queue.Queue().Count(FileOutcome::NotStarted), 1u);
    for (const std::string& path : partial) {
        EXPECT_FALSE(job::EntryExists(path)) << path;
    }
    EXPECT_NE(f.log.Text().find("Conversion failed (exit code 1)."), std::string::npos);
}

// Names are reserved at each file's start in queue order: two inputs of one name get the
// names a one-at-a-time queue gives them.
TEST(WideQueueRun, SameNamedInputsGetNumberedNamesInQueueOrder) {
    TempFolder out;
    TempFolder other;
    const std::string second = other.Touch("clip.avi", 5);
    WideFixture f({"clip.avi", second}, 2, out.Folder());
    f.Tick();
    ASSERT_EQ(f.converters.size(), 2u);
    f.Finish(1);
    f.Finish(0);
    f.Tick();
    EXPECT_NE(f.log.Text().find("Output file: " + out.Folder() + "clip.mp4\r\n[2 of 2]"),
              std::string::npos)
        << f.log.Text();
    EXPECT_NE(f.log.Text().find("Output file: " + out.Folder() + "clip-(1).mp4"),
              std::string::npos);
}

// A file whose converter has ended and whose output is only opened once more keeps no
// converter's place: the next file starts beside it, and never more than width convert.
TEST(WideQueueRun, AFileOpenedOnceMoreLetsTheNextStart) {
    WideFixture f({"a.avi", "b.avi", "c.avi"}, 2, "", true);
    EXPECT_EQ(f.Tick().started, 2u);
    f.Lists(*f.probes[0]);
    f.Lists(*f.probes[1]);
    f.Tick();
    ASSERT_EQ(f.converters[0]->started.size(), 1u);
    ASSERT_EQ(f.converters[1]->started.size(), 1u);
    f.Finish(0);
    EXPECT_EQ(f.Tick().started, 1u);  // a is opened once more, c starts
    ASSERT_EQ(f.verifiers[0]->started.size(), 1u);
    EXPECT_EQ(f.queue.RunningFiles(), (std::vector<std::size_t>{0, 1, 2}));
    f.Lists(*f.probes[2]);
    f.Tick();
    EXPECT_EQ(f.converters[2]->started.size(), 1u);
    f.Lists(*f.verifiers[0]);
    f.Tick();
    EXPECT_EQ(f.queue.Queue().Files()[0].outcome, FileOutcome::Written);
    for (std::size_t n : {1, 2}) {
        f.Finish(n);
        f.Tick();
        f.Lists(*f.verifiers[n]);
        f.Tick();
    }
    EXPECT_FALSE(f.queue.Running());
    EXPECT_EQ(f.queue.Queue().Count(FileOutcome::Written), 3u);
}

// A queue of one file is one converter, as a single job.
TEST(WideQueueRun, OneFileIsOneConverter) {
    WideFixture f({"a.avi"}, 8);
    EXPECT_EQ(f.Tick().started, 1u);
    EXPECT_EQ(f.converters.size(), 1u);
    f.Finish(0);
    f.Tick();
    EXPECT_EQ(f.log.Text(), "[1 of 1] " + f.folder.Folder() +
                                "a.avi\r\nOutput file: " + f.folder.Folder() + "a.mp4\r\n");
}

}  // namespace
