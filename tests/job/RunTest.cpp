#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "../support/FakeConverterProcess.h"
#include "ConvertedOutput.h"
#include "TempFolder.h"
#include "log/IncrementalLog.h"
#include "output/RunRecord.h"
#include "run/Run.h"

namespace {

using job::FileOutcome;
using job::JobOutcome;

// A run of scripted converters, one state per file in the order the files start, writing
// into one log as the window's box would show it. One file is a run of one, checked and
// named as Convert does it; several files are a queue of the given width.
struct RunFixture {
    TempFolder folder;
    std::vector<std::shared_ptr<FakeConverterState>> converters;
    job::IncrementalLog log;
    job::Run queue;
    job::ConversionJob::Clock::time_point now{};
    bool startSucceeds = true;

    // With look_first each file's converter lists the input first and the finished file
    // after: three scripted converters a file (probes, converters, verifiers).
    std::vector<std::shared_ptr<FakeConverterState>> probes;
    std::vector<std::shared_ptr<FakeConverterState>> verifiers;

    RunFixture(const std::vector<std::string>& names, std::size_t width,
               const std::string& output_folder = {}, bool look_first = false,
               bool one_file = false)
        : queue(MakeRun(names, width, output_folder, look_first, one_file)) {}

    // A run stays where it is made: it is made in its place.
    job::Run MakeRun(const std::vector<std::string>& names, std::size_t width,
                     const std::string& output_folder, bool look_first, bool one_file) {
        std::vector<std::string> inputs;
        for (const std::string& name : names) {
            inputs.push_back(job::PathFromUtf8(name).is_absolute() ? name : folder.Touch(name, 5));
        }
        job::ConversionRequest request;
        request.look_first = look_first;  // else the scripted converter is the conversion
        request.app_folder = folder.Folder();
        request.output_folder = output_folder;
        request.format_index = 3;
        auto make_job = [this, look_first] {
            auto state = std::make_shared<FakeConverterState>();
            state->startSucceeds = startSucceeds;
            converters.push_back(state);
            if (!look_first) {
                return std::make_unique<job::ConversionJob>(
                    [state] { return std::make_unique<FakeConverterProcess>(state); });
            }
            auto probe = std::make_shared<FakeConverterState>();
            auto verifier = std::make_shared<FakeConverterState>();
            probe->startSucceeds = startSucceeds;
            probes.push_back(probe);
            verifiers.push_back(verifier);
            return std::make_unique<job::ConversionJob>(
                [probe, state, verifier, made = 0]() mutable {
                    const int which = made++;
                    return std::make_unique<FakeConverterProcess>(which == 0   ? probe
                                                                  : which == 1 ? state
                                                                               : verifier);
                });
        };
        auto sink = [this](const job::QueueLog::Entry& entry) {
            if (entry.own_line) {
                log.AddLine(entry.text);
            } else {
                log.Clean(entry.text);
            }
        };
        if (one_file) {
            request.input = inputs.at(0);
            job::ChosenName name = job::ChooseOutputName(request);
            return job::Run(request.input,
                            job::MakeJobRequest(request, name.output, std::move(name.file)),
                            make_job, sink);
        }
        return job::Run(inputs, request, width, make_job, sink);
    }
    bool begun = false;
    bool Start() {
        begun = true;
        return queue.Start(now);
    }
    // A queue's first tick starts it, as the window's Convert does.
    job::Run::Step Tick() {
        if (!begun) {
            Start();
        }
        now += std::chrono::milliseconds(100);
        return queue.Tick(now, 100);
    }
    // Ticks until the run has ended, at most n times.
    void TickToTheEnd(int n = 10) {
        for (int tick = 0; tick < n && queue.Running(); ++tick) {
            Tick();
        }
    }
    // The probe of the file started n-th lists what it was asked to open (its input, or its
    // finished file) and exits.
    static void Lists(FakeConverterState& converter, int seconds = 10) {
        converter.waiting =
            R"({"streams": [{"index": 0, "codec_type": "video", "codec_name": "mpeg4",)"
            R"( "pix_fmt": "yuv420p", "width": 320, "height": 240, "r_frame_rate": "25/1",)"
            R"( "avg_frame_rate": "25/1"}, {"index": 1, "codec_type": "audio",)"
            R"( "codec_name": "mp3", "sample_rate": "44100", "channels": 2}],)"
            R"( "format": {"format_name": "avi", "start_time": "0.000000",)"
            R"( "duration": ")" +
            std::to_string(seconds) + R"("}})";
        converter.exit = {0, 0};
        converter.running = false;
    }
    // The file started n-th writes its output; with code 0 it then exits.
    void Write(std::size_t n) { WriteConverted(converters[n]->started[0]); }
    void Finish(std::size_t n, int code = 0) {
        if (code == 0) {
            Write(n);
        }
        converters[n]->exit = {code, 0};
        converters[n]->running = false;
    }
    std::string Header(std::size_t n, std::size_t of, const std::string& name) const {
        return "[" + std::to_string(n) + " of " + std::to_string(of) + "] " + folder.Folder() +
               name + "\r\n";
    }
};

// Files that finish out of order: the log still reads file after file, each section whole,
// and the next file starts as soon as one ends.
TEST(Run, FilesThatFinishOutOfOrderGiveTheLogInQueueOrder) {
    RunFixture f({"a.avi", "b.avi", "c.avi", "d.avi"}, 2, "");
    EXPECT_EQ(f.Tick().started, 2u);
    EXPECT_EQ(f.queue.RunningFiles(), (std::vector<std::size_t>{0, 1}));
    for (std::size_t n = 0; n < 2; ++n) {
        f.converters[n]->waiting = "working on " + std::to_string(n + 1) + "\r\n";
    }
    f.Finish(1);
    const auto step = f.Tick();
    EXPECT_EQ(step.finished, 1u);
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
    expected += "4 of 4 files converted.\r\n";
    EXPECT_EQ(f.log.Text(), expected);
    EXPECT_EQ(f.queue.Queue().Count(FileOutcome::Written), 4u);
    EXPECT_DOUBLE_EQ(*f.queue.Fraction(), 1.0);
}

// One file's failure touches no other; Stop ends every running converter, removes their
// partial files and gives up the rest.
TEST(Run, AFailureTouchesNoOtherAndStopEndsThemAll) {
    RunFixture f({"a.avi", "b.avi", "c.avi", "d.avi", "e.avi"}, 3);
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
TEST(Run, SameNamedInputsGetNumberedNamesInQueueOrder) {
    TempFolder out;
    TempFolder other;
    const std::string second = other.Touch("clip.avi", 5);
    RunFixture f({"clip.avi", second}, 2, out.Folder());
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

// Files taken from folders go into the same subfolders below the output folder: two trees that
// meet get numbered names, and a file where a subfolder is needed refuses that file only.
TEST(Run, FilesFromFoldersGoIntoTheSameTreeOut) {
    TempFolder out;
    TempFolder one;
    TempFolder two;
    one.MakeFolder("A");
    two.MakeFolder("A");
    two.MakeFolder("B");
    out.Touch("B");
    const std::string blocked = two.Touch("B/x.avi", 5);
    RunFixture f({one.Touch("A/clip.avi", 5), two.Touch("A/clip.avi", 5), blocked}, 3,
                 out.Folder());
    f.queue.MirrorFolders({"A", "A", "B"});
    f.Tick();
    ASSERT_EQ(f.converters.size(), 2u);
    f.Finish(0);
    f.Finish(1);
    f.TickToTheEnd();
    const char sep = out.Folder().back();
    const std::string text = f.log.Text();
    EXPECT_NE(text.find("Output file: " + out.Folder() + "A" + sep + "clip.mp4\r\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("Output file: " + out.Folder() + "A" + sep + "clip-(1).mp4\r\n"),
              std::string::npos);
    EXPECT_NE(text.find("Cannot make the output folder " + out.Folder() +
                        "B: a file or link of that name is in the way."),
              std::string::npos);
    EXPECT_NE(text.find("not converted: " + blocked + " (its output folder cannot be made)."),
              std::string::npos)
        << text;
    EXPECT_EQ(f.queue.Queue().Count(FileOutcome::Written), 2u);
}

// A queue ending in a long file: two short files convert at once, then the long one alone at
// the rate one converter has shown. Its time left is the long file's work left at that rate,
// not the whole queue's rate so far, which counted two converters (6.3 s here, and "0:00" a
// second before the end).
TEST(Run, AQueueEndingInALongFileCountsItsWorkLeft) {
    RunFixture f({"a.avi", "b.avi", "long.avi"}, 2, "", true);
    const auto at = [&f](std::size_t n, const char* time) {
        f.converters[n]->waiting +=
            std::string("frame=1 fps=1 q=1 size=1kB time=") + time + " bitrate=1kbits/s\r\n";
    };
    const auto tick_to = [&f](int tenths) {
        while (f.now < job::Run::Clock::time_point{} + std::chrono::milliseconds(100 * tenths)) {
            f.Tick();
        }
    };
    f.Tick();  // 0.1 s: the short ones' turns start, with their listings
    f.Lists(*f.probes[0]);
    f.Lists(*f.probes[1]);
    tick_to(10);
    ASSERT_EQ(f.converters[0]->started.size(), 1u);
    // 1.1 s: each short file has converted its 10 s in its 1 s, and ends; the long one's turn.
    at(0, "00:00:10.00");
    at(1, "00:00:10.00");
    f.Finish(0);
    f.Finish(1);
    tick_to(11);
    ASSERT_EQ(f.probes.size(), 3u);
    f.Lists(*f.probes[2]);
    f.probes[2]->waiting =
        R"({"streams": [{"index": 0, "codec_type": "video", "codec_name": "mpeg4",)"
        R"( "pix_fmt": "yuv420p", "width": 320, "height": 240, "r_frame_rate": "25/1",)"
        R"( "avg_frame_rate": "25/1"}], "format": {"format_name": "avi",)"
        R"( "start_time": "0.000000", "duration": "100.000000"}})";
    f.Lists(*f.verifiers[0]);
    f.Lists(*f.verifiers[1]);
    tick_to(20);
    EXPECT_EQ(f.queue.Queue().Count(FileOutcome::Written), 2u);
    ASSERT_EQ(f.converters[2]->started.size(), 1u);
    // 2.1 s: the long file has converted 10 s of its 100 s in its 1 s: 90 s left at 10 a second.
    at(2, "00:00:10.00");
    tick_to(21);
    const std::optional<double> left = f.queue.TimeLeft(f.now);
    ASSERT_TRUE(left.has_value());
    EXPECT_NEAR(*left, 9.0, 0.3);
    // The queue's outputs when done: 18 bytes for its 30 s converted, and 90 s to come.
    ASSERT_TRUE(f.queue.ExpectedSize(f.now).has_value());
    EXPECT_NEAR(*f.queue.ExpectedSize(f.now), 18 + 18.0 / 30 * 90, 0.01);
    // A second before its end it says so, not "0:00".
    tick_to(100);
    at(2, "00:01:30.00");
    tick_to(101);
    ASSERT_TRUE(f.queue.TimeLeft(f.now).has_value());
    EXPECT_NEAR(*f.queue.TimeLeft(f.now), 1.0, 0.2);
}

// Queues whose files differ in length, each file converted by its scripted converter at 10 s
// of input a second, writing 10 bytes for each second; what its file holds on disk is all that
// is known of it before its listing. The bar's figures at every tick against what the queue then
// did: the share never goes back by more than a little, and the time left and the expected
// size, once shown, are near the real ones.
TEST(Run, TheBarsFiguresAreSoundFromTheFirstSecond) {
    struct Clip {
        int seconds;
        std::size_t bytes;  // on disk
    };
    const auto clips = [](std::size_t n, Clip clip, std::vector<Clip> then = {}) {
        std::vector<Clip> files(n, clip);
        files.insert(files.end(), then.begin(), then.end());
        return files;
    };
    const struct {
        const char* what;
        std::vector<Clip> files;
        std::size_t width;
    } cases[] = {
        {"six short clips, then a long film", clips(6, {4, 400}, {{150, 15000}}), 2},
        {"the long film first", clips(1, {150, 15000}, clips(6, {4, 400})), 2},
        {"a long film at a lower rate than the clips", clips(6, {4, 400}, {{150, 12000}}), 2},
        {"a long film among clips, three at once",
         clips(3, {4, 400}, clips(1, {150, 15000}, clips(3, {4, 400}))), 3},
        {"clips alike, one at a time", clips(5, {20, 2000}), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder in;
        std::vector<std::string> names;
        double total = 0;  // the outputs' bytes
        for (std::size_t i = 0; i < c.files.size(); ++i) {
            names.push_back(in.Touch("clip" + std::to_string(i + 1) + ".avi", c.files[i].bytes));
            total += 10.0 * c.files[i].seconds;
        }
        RunFixture f(names, c.width, "", true);
        std::vector<int> converted(c.files.size(), 0);
        struct Shown {
            double at;
            double share;
            std::optional<double> left;
            std::optional<double> size;
        };
        std::vector<Shown> shown;
        for (int tick = 0; tick < 1000 && (tick == 0 || f.queue.Running()); ++tick) {
            for (std::size_t k = 0; k < f.converters.size(); ++k) {
                const int seconds = c.files[k].seconds;
                for (FakeConverterState* lists : {f.probes[k].get(), f.verifiers[k].get()}) {
                    if (!lists->started.empty() && lists->running) {
                        f.Lists(*lists, seconds);
                    }
                }
                FakeConverterState& converter = *f.converters[k];
                if (converter.started.empty() || !converter.running) {
                    continue;
                }
                const int at = ++converted[k];
                WriteConvertedBytes(converter.started[0], 10);
                char time[32];
                std::snprintf(time, sizeof time, "%02d:%02d:%02d.00", at / 3600, at / 60 % 60,
                              at % 60);
                converter.waiting += std::string("frame=1 fps=1 q=1 size=1kB time=") + time +
                                     " bitrate=1kbits/s\r\n";
                if (at >= seconds) {
                    converter.exit = {0, 0};
                    converter.running = false;
                }
            }
            f.Tick();
            shown.push_back({f.queue.Seconds(f.now), f.queue.Fraction().value_or(0),
                             f.queue.TimeLeft(f.now), f.queue.ExpectedSize(f.now)});
        }
        ASSERT_FALSE(f.queue.Running());
        EXPECT_EQ(f.queue.Queue().Count(FileOutcome::Written), c.files.size());
        // The first tick at which each figure went wrong, if any.
        const double end = f.queue.Seconds(f.now);
        std::string share_back, left_wrong, left_gone, size_wrong;
        const auto note = [](std::string& first, double at, double figure, double real) {
            if (first.empty()) {
                first = std::to_string(figure) + " at " + std::to_string(at) + " s, against " +
                        std::to_string(real);
            }
        };
        bool left_shown = false;
        for (std::size_t t = 0; t < shown.size(); ++t) {
            const Shown& now = shown[t];
            if (t > 0 && now.share < shown[t - 1].share - 0.05) {
                note(share_back, now.at, now.share, shown[t - 1].share);
            }
            const double real = end - now.at;
            if (now.left && std::abs(*now.left - real) > 0.25 * real + 1) {
                note(left_wrong, now.at, *now.left, real);
            }
            // Once shown it stays, but for the last second's checks.
            if (!now.left && left_shown && real > 1) {
                note(left_gone, now.at, 0, real);
            }
            left_shown = left_shown || now.left;
            if (now.size && std::abs(*now.size - total) > 0.15 * total) {
                note(size_wrong, now.at, *now.size, total);
            }
        }
        EXPECT_EQ(share_back, "") << "the share went back";
        EXPECT_EQ(left_wrong, "") << "the time left was wrong";
        EXPECT_EQ(left_gone, "") << "the time left went";
        EXPECT_EQ(size_wrong, "") << "the expected size was wrong";
        // Shown by the middle of the queue: one file at a time, most of the bytes are listed
        // only then.
        const auto first_left = std::find_if(shown.begin(), shown.end(),
                                             [](const Shown& s) { return s.left.has_value(); });
        const auto first_size = std::find_if(shown.begin(), shown.end(),
                                             [](const Shown& s) { return s.size.has_value(); });
        ASSERT_NE(first_left, shown.end());
        ASSERT_NE(first_size, shown.end());
        EXPECT_LT(first_left->at, end / 2);
        EXPECT_LT(first_size->at, end / 2);
    }
}

// One file's expected size: what it has written for its share done, once a tenth is done or
// it has run 30 s; nothing before.
TEST(Run, TheExpectedSizeComesOnceThereIsEnoughToSayIt) {
    RunFixture f({"a.avi"}, 1, "", false, true);
    ASSERT_TRUE(f.Start());
    const auto at = [&f](const char* time) {
        f.converters[0]->waiting += std::string(
                                        "  Duration: 00:01:40.00, start: 0.000000\r\n"
                                        "frame=1 fps=1 q=1 size=1kB time=") +
                                    time + " bitrate=1kbits/s\r\n";
    };
    f.Write(0);  // 9 bytes
    at("00:00:05.00");
    f.Tick();
    EXPECT_FALSE(f.queue.ExpectedSize(f.now).has_value());  // 5% after 0.1 s
    at("00:00:50.00");
    f.Tick();
    ASSERT_TRUE(f.queue.ExpectedSize(f.now).has_value());
    EXPECT_NEAR(*f.queue.ExpectedSize(f.now), 18, 0.01);
    f.now += std::chrono::seconds(30);
    at("00:00:05.00");  // a slow start, read late: 5% after 30 s
    f.Tick();
    ASSERT_TRUE(f.queue.ExpectedSize(f.now).has_value());
    EXPECT_NEAR(*f.queue.ExpectedSize(f.now), 180, 0.01);
}

// A file whose converter has ended and whose output is only opened once more keeps no
// converter's place: the next file starts beside it, and never more than width convert.
TEST(Run, AFileOpenedOnceMoreLetsTheNextStart) {
    RunFixture f({"a.avi", "b.avi", "c.avi"}, 2, "", true);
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
TEST(Run, OneFileIsOneConverter) {
    RunFixture f({"a.avi"}, 8);
    EXPECT_EQ(f.Tick().started, 1u);
    EXPECT_EQ(f.converters.size(), 1u);
    f.Finish(0);
    f.Tick();
    EXPECT_EQ(f.log.Text(), "[1 of 1] " + f.folder.Folder() + "a.avi\r\nOutput file: " +
                                f.folder.Folder() + "a.mp4\r\n1 of 1 files converted.\r\n");
}

// The same queue at every width logs the same text: each file's section whole and in queue
// order, a file refused in the middle of it said in its own section, and the summary last.
TEST(Run, EveryWidthLogsTheSameSectionsInQueueOrder) {
    for (std::size_t width : {1, 2, 8}) {
        SCOPED_TRACE(width);
        TempFolder elsewhere;
        RunFixture f({"a.avi", elsewhere.Folder() + "gone.avi", "b.avi", "c.avi"}, width);
        f.Tick();
        ASSERT_EQ(f.converters.size(), std::min<std::size_t>(width, 3));
        // They finish last to first, each after saying something of its own.
        for (std::size_t started = f.converters.size(); started < 3;) {
            f.converters[started - 1]->waiting = "frame " + std::to_string(started) + "\n";
            f.Finish(started - 1);
            f.Tick();
            started = f.converters.size();
        }
        for (std::size_t n = f.converters.size(); n-- > 0;) {
            if (f.converters[n]->running) {
                f.converters[n]->waiting = "frame " + std::to_string(n + 1) + "\n";
                f.Finish(n);
            }
        }
        f.TickToTheEnd();
        ASSERT_FALSE(f.queue.Running());
        const std::string out = f.folder.Folder();
        EXPECT_EQ(f.log.Text(), f.Header(1, 4, "a.avi") + "frame 1\r\nOutput file: " + out +
                                    "a.mp4\r\n" + "[2 of 4] " + elsewhere.Folder() +
                                    "gone.avi\r\nThe input video file not exists.\r\n" +
                                    f.Header(3, 4, "b.avi") + "frame 2\r\nOutput file: " + out +
                                    "b.mp4\r\n" + f.Header(4, 4, "c.avi") +
                                    "frame 3\r\nOutput file: " + out + "c.mp4\r\n" +
                                    job::QueueSummaryLine(f.queue.Queue().Files()) + "\r\n");
        EXPECT_EQ(f.queue.Queue().Count(FileOutcome::Written), 3u);
        EXPECT_EQ(f.queue.LastWritten().empty(), false);
    }
}

// A queue refuses a bounded number of vanished files per tick and goes on from there.
TEST(Run, RefusesABoundedNumberPerTickThenStartsTheNextFile) {
    std::vector<std::string> names;
    TempFolder gone;
    for (int i = 0; i < 250; ++i) {
        names.push_back(gone.Folder() + "gone-" + std::to_string(i) + ".avi");
    }
    names.push_back("there.avi");
    RunFixture f(names, 1);
    EXPECT_EQ(f.Tick().refused, 100u);
    EXPECT_EQ(f.Tick().refused, 100u);
    const job::Run::Step last = f.Tick();
    EXPECT_EQ(last.refused, 50u);
    EXPECT_EQ(last.started, 1u);
    EXPECT_EQ(f.queue.LatestJob()->Output(), f.folder.Folder() + "there.mp4");
    f.Finish(0);
    EXPECT_TRUE(f.Tick().ended);
    EXPECT_EQ(f.queue.Queue().Count(FileOutcome::Refused), 250u);
    EXPECT_EQ(f.queue.Queue().Count(FileOutcome::Written), 1u);
}

#ifndef _WIN32
// A queued file that has become a pipe or a link to a device by its turn is refused with the
// reason, and the queue goes on.
TEST(Run, AFileThatIsNoLongerARegularFileIsRefusedAndTheQueueGoesOn) {
    TempFolder other;
    const std::string fifo = other.Folder() + "was-a-file.avi";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string zero = other.Folder() + "zero.avi";
    std::filesystem::create_symlink("/dev/zero", zero);
    RunFixture f({fifo, zero, "there.avi"}, 1);
    const job::Run::Step step = f.Tick();
    EXPECT_EQ(step.refused, 2u);
    EXPECT_EQ(step.started, 1u);
    EXPECT_EQ(f.converters.size(), 1u);
    EXPECT_NE(f.log.Text().find(std::string(job::kNotRegularMessage)), std::string::npos);
    EXPECT_EQ(f.queue.Queue().Files()[0].reason, "not a regular file");
}
#endif

// Stop, Close and Pause in every state of a job, for one file, a queue of width 1 and a wide
// queue: Stop ends every converter and the run, keeps what a converter finished and removes
// what it had not; Close ends them too; Pause suspends them and Resume lets them go on.
TEST(Run, StopCloseAndPauseInEveryStateOfAJob) {
    enum class Shape { OneFile, OneAtATime, Wide };
    enum class When { Probing, Running, Draining, Verifying, Paused };
    for (const Shape shape : {Shape::OneFile, Shape::OneAtATime, Shape::Wide}) {
        for (const When when :
             {When::Probing, When::Running, When::Draining, When::Verifying, When::Paused}) {
            for (const bool close : {false, true}) {
                SCOPED_TRACE(std::to_string(int(shape)) + " " + std::to_string(int(when)) +
                             (close ? " close" : " stop"));
                const bool look = when == When::Probing || when == When::Verifying;
                const std::vector<std::string> names =
                    shape == Shape::OneFile ? std::vector<std::string>{"a.avi"}
                                            : std::vector<std::string>{"a.avi", "b.avi", "c.avi"};
                RunFixture f(names, shape == Shape::Wide ? 2 : 1, "", look,
                             shape == Shape::OneFile);
                if (shape == Shape::OneFile) {
                    ASSERT_TRUE(f.Start());
                } else {
                    f.Tick();
                }
                const std::size_t running = shape == Shape::Wide ? 2 : 1;
                ASSERT_EQ(f.converters.size(), running);
                if (look && when == When::Verifying) {
                    for (std::size_t n = 0; n < running; ++n) {
                        f.Lists(*f.probes[n]);
                    }
                    f.Tick();
                    for (std::size_t n = 0; n < running; ++n) {
                        f.Finish(n);
                    }
                    f.Tick();
                    ASSERT_TRUE(f.queue.LookSoon());  // and the next files start beside them
                } else if (when == When::Draining) {
                    for (std::size_t n = 0; n < running; ++n) {
                        f.Write(n);
                        f.converters[n]->lingering = true;
                        f.converters[n]->running = false;
                    }
                    f.Tick();
                    ASSERT_EQ(f.queue.LatestJob()->State(), job::JobState::Draining);
                } else if (when == When::Paused) {
                    ASSERT_TRUE(f.queue.Pause(f.now));
                    EXPECT_TRUE(f.queue.Paused());
                    for (std::size_t n = 0; n < running; ++n) {
                        EXPECT_TRUE(f.converters[n]->suspended);
                    }
                    f.Tick();  // a paused run starts nothing
                    EXPECT_EQ(f.converters.size(), running);
                    ASSERT_TRUE(f.queue.Resume(f.now));
                    for (std::size_t n = 0; n < running; ++n) {
                        EXPECT_FALSE(f.converters[n]->suspended);
                    }
                    ASSERT_TRUE(f.queue.Pause(f.now));  // stopped or closed while paused
                }
                const std::size_t started = f.converters.size();
                if (close) {
                    f.queue.Close();
                    for (const auto* list : {&f.probes, &f.converters, &f.verifiers}) {
                        for (const auto& converter : *list) {
                            EXPECT_TRUE(converter->started.empty() || !converter->running ||
                                        converter->terminated);
                        }
                    }
                    continue;
                }
                f.queue.Stop();
                f.TickToTheEnd();
                EXPECT_FALSE(f.queue.Running());
                EXPECT_TRUE(f.queue.StopRequested());
                EXPECT_EQ(f.converters.size(), started);  // nothing more started
                const job::InputQueue& queue = f.queue.Queue();
                // A converter that had finished has its output kept; one still converting, not.
                const bool finished = when == When::Draining || when == When::Verifying;
                // Files whose output is only opened once more let the next ones start.
                const std::size_t written = finished ? running : 0;
                EXPECT_EQ(queue.Count(FileOutcome::Written), written);
                EXPECT_EQ(queue.Count(FileOutcome::Stopped), started - written);
                EXPECT_EQ(queue.Count(FileOutcome::NotStarted), names.size() - started);
                for (std::size_t n = 0; n < names.size(); ++n) {
                    const std::string output =
                        f.folder.Folder() + std::string(1, char('a' + n)) + ".mp4";
                    EXPECT_EQ(job::EntryExists(output), n < written) << output;
                }
                // One file's log has no header and no summary; a queue's ends with it.
                const std::string summary = job::QueueSummaryLine(queue.Files()) + "\r\n";
                const bool summarized = f.log.Text().ends_with(summary);
                EXPECT_EQ(summarized, shape != Shape::OneFile);
                EXPECT_EQ(f.log.Text().find("[1 of") != std::string::npos, shape != Shape::OneFile);
            }
        }
    }
}

// One file is its job alone: no header line and no summary in its log; a converter that
// cannot start ends the run at once, with nothing in the log, for its caller to say.
TEST(Run, OneFileLogsItsJobAloneAndACannotStartIsItsCallers) {
    {
        RunFixture f({"a.avi"}, 1, "", false, true);
        ASSERT_TRUE(f.Start());
        EXPECT_TRUE(f.queue.Running());
        f.converters[0]->waiting = "frame= 10\n";
        f.Finish(0);
        const job::Run::Step step = f.Tick();
        EXPECT_TRUE(step.ended);
        EXPECT_EQ(f.log.Text(), "frame= 10\r\nOutput file: " + f.folder.Folder() + "a.mp4\r\n");
        EXPECT_EQ(f.queue.LatestJob()->Outcome(), JobOutcome::Written);
        EXPECT_EQ(f.queue.LastWritten(), f.folder.Folder() + "a.mp4");
    }
    {
        RunFixture f({"a.avi"}, 1, "", false, true);
        f.startSucceeds = false;
        EXPECT_FALSE(f.Start());
        EXPECT_FALSE(f.queue.Running());
        EXPECT_EQ(f.queue.LatestJob()->Outcome(), JobOutcome::CannotStart);
        EXPECT_EQ(f.log.Text(), "");
        EXPECT_FALSE(job::EntryExists(f.folder.Folder() + "a.mp4"));
    }
}

// A queue's journal says what was asked and how far it got: each input as it was, each
// converted file's output and size. The session's end leaves it in the record for the next
// start, with the converted output; Stop ends the work for good, and the journal goes.
TEST(Run, AQueuesJournalSaysHowFarItGot) {
    for (const bool leave : {true, false}) {
        TempFolder state;
        const std::string states = state.Folder() + "quarvel";
        job::BeginRunRecord(states);
        ASSERT_NE(job::ProcessRecord(), nullptr);
        const std::string record = job::ProcessRecord()->Path();
        {
            RunFixture f({"a.avi", "b.avi", "c.avi"}, 2);
            const job::Journal& journal = job::ProcessRecord()->Work();
            ASSERT_TRUE(journal.request);
            EXPECT_EQ(journal.request->format_index, 3);
            ASSERT_EQ(journal.files.size(), 3u);
            for (const char* name : {"a.avi", "b.avi", "c.avi"}) {
                const job::JournalFile& file = journal.files[std::size_t(name[0] - 'a')];
                EXPECT_EQ(file.input, f.folder.Folder() + name);
                EXPECT_EQ(file.identity, job::IdentityOf(f.folder.Folder() + name));
                EXPECT_TRUE(file.identity);
                EXPECT_EQ(file.outcome, job::JournalOutcome::Waiting);
            }
            f.Tick();
            f.Finish(0);
            f.Tick();  // a converted, c started
            const std::string output = f.folder.Folder() + "a.mp4";
            ASSERT_EQ(job::ProcessRecord()->Work().files.size(), 3u);
            const job::JournalFile converted = job::ProcessRecord()->Work().files[0];
            EXPECT_EQ(converted.outcome, job::JournalOutcome::Converted);
            EXPECT_EQ(converted.output, output);
            std::error_code error;
            EXPECT_EQ(converted.output_size, job::FileSizeOf(output, error));
            EXPECT_GT(converted.output_size.value_or(0), 0u);
            EXPECT_EQ(converted.output_made, job::EntryStampOf(output));
            EXPECT_TRUE(converted.output_made);
            std::ifstream in(job::PathFromUtf8(record), std::ios::binary);
            const job::RecordReading written = job::ReadWholeRecord(
                std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
            ASSERT_TRUE(written.record);
            EXPECT_EQ(written.record->journal, job::ProcessRecord()->Work());
            if (leave) {
                f.queue.Leave();
                for (const char* name : {"b.mp4", "c.mp4"}) {
                    EXPECT_FALSE(job::EntryExists(f.folder.Folder() + name)) << name;
                }
            } else {
                f.queue.Stop();
                f.TickToTheEnd();
                EXPECT_FALSE(f.queue.Running());
                EXPECT_FALSE(job::ProcessRecord()->Work().request);
            }
            EXPECT_TRUE(job::EntryExists(output));
        }
        job::EndRunRecord();
        std::string kept;
        {
            // Closed before the record is removed: Windows removes no file held open.
            std::ifstream in(job::PathFromUtf8(record), std::ios::binary);
            kept.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        const job::RecordReading left = job::ReadWholeRecord(kept);
        EXPECT_EQ(bool(left.record), leave);
        if (left.record) {
            ASSERT_EQ(left.record->journal.files.size(), 3u);
            EXPECT_EQ(left.record->journal.files[0].outcome, job::JournalOutcome::Converted);
            // b's converter was writing: its output is named, for the next start to remove
            // while it is still that file (here its job has removed it already).
            EXPECT_EQ(left.record->journal.files[1].outcome, job::JournalOutcome::Writing);
            EXPECT_TRUE(left.record->journal.files[1].output.ends_with("b.mp4"));
        }
        job::RemoveWhatEndedRunsLeft(states);
        EXPECT_TRUE(std::filesystem::is_empty(job::PathFromUtf8(states)));
    }
}

// A queue killed with its third file converting, then a new start from its journal: what was
// whole is kept with a line that says so, what changed is converted again with why, and the
// rest is converted; the log's summary and the files are those of one uninterrupted run.
TEST(Run, GoingOnKeepsWhatIsWholeAndConvertsTheRest) {
    enum class Change {
        None,
        OutputDeleted,
        InputReplaced,
        OutputGrew,
        OutputReplaced,
        BothReplaced
    };
    const struct {
        const char* what;
        Change change;
        std::vector<bool> kept;
        const char* why;  // said of the second file
        // Somebody's file is never removed: the conversion takes the next name beside it.
        const char* beside;
    } cases[] = {
        {"nothing changed", Change::None, {true, true, false, false}, "", nullptr},
        {"an output deleted",
         Change::OutputDeleted,
         {true, false, false, false},
         "The converted file is gone: it is converted again.",
         nullptr},
        {"an input replaced by one of the same size and time",
         Change::InputReplaced,
         {true, false, false, false},
         "The input changed since it was converted: it starts over.",
         nullptr},
        {"an output written to since",
         Change::OutputGrew,
         {true, false, false, false},
         "The converted file is not the size it was: it is converted again.",
         "b-(1).mp4"},
        // Somebody's own file of the same size at the output's name is not what was written.
        {"an output replaced by another file of the same size",
         Change::OutputReplaced,
         {true, false, false, false},
         "The file at the converted file's name is not the one written then: it is left as it "
         "is, and the input is converted again into the next free name.",
         "b-(1).mp4"},
        {"an input replaced and its output replaced by another file of the same size",
         Change::BothReplaced,
         {true, false, false, false},
         "The input changed since it was converted, and the file at its output's name is not "
         "the one written then: it is left as it is, and the input is converted into the next "
         "free name.",
         "b-(1).mp4"},
    };
    for (const auto& c : cases) {
        TempFolder state;
        const std::string states = state.Folder() + "quarvel";
        job::BeginRunRecord(states);
        RunFixture f({"a.avi", "b.avi", "c.avi", "d.avi"}, 1);
        std::vector<std::string> inputs;
        for (const char* name : {"a", "b", "c", "d"}) {
            inputs.push_back(f.folder.Folder() + name + ".avi");
        }
        f.Tick();
        f.Finish(0);
        f.Tick();
        f.Finish(1);
        f.Tick();  // c converting
        ASSERT_EQ(f.converters.size(), 3u) << c.what;
        f.queue.Leave();
        std::destroy_at(&f.queue);  // the window is gone
        std::construct_at(&f.queue);
        job::EndRunRecord();

        const std::string b_output = f.folder.Folder() + "b.mp4";
        std::string theirs;
        if (c.change == Change::OutputReplaced || c.change == Change::BothReplaced) {
            std::error_code error;
            theirs.assign(std::size_t(job::FileSizeOf(b_output, error)), 'u');
            ASSERT_FALSE(error);
            const std::string other = f.folder.Folder() + "theirs.tmp";
            std::ofstream(job::PathFromUtf8(other), std::ios::binary) << theirs;
            std::filesystem::rename(job::PathFromUtf8(other), job::PathFromUtf8(b_output));
        }
        if (c.change == Change::OutputDeleted) {
            std::filesystem::remove(job::PathFromUtf8(b_output));
        } else if (c.change == Change::OutputGrew) {
            std::ofstream(job::PathFromUtf8(b_output), std::ios::app) << "more";
        }
        if (c.change == Change::InputReplaced || c.change == Change::BothReplaced) {
            const auto time = std::filesystem::last_write_time(job::PathFromUtf8(inputs[1]));
            const std::string other = f.folder.Touch("other.avi", 5);
            std::filesystem::last_write_time(job::PathFromUtf8(other), time);
            std::filesystem::rename(job::PathFromUtf8(other), job::PathFromUtf8(inputs[1]));
        }

        // The next start keeps the journal for its question.
        job::BeginRunRecord(states);
        std::unique_ptr<job::InterruptedRun> interrupted = job::TakeInterruptedRun(states);
        ASSERT_TRUE(interrupted) << c.what;
        EXPECT_EQ(job::TakeInterruptedRun(states), nullptr);  // taken: offered once
        const std::vector<job::ResumeStep> plan = job::PlanResume(interrupted->record.journal);
        ASSERT_EQ(plan.size(), 4u);
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(plan[i].input, inputs[i]);
            EXPECT_EQ(plan[i].kept, c.kept[i]) << c.what << " " << i;
        }
        EXPECT_EQ(plan[1].why, c.why) << c.what;
        job::RemoveInterrupted(*interrupted);
        job::RemoveOutdated(plan, interrupted->record.journal);

        RunFixture next(inputs, 1);
        std::size_t converting = 0;
        next.queue.GoOnFrom(plan);
        for (const job::ResumeStep& step : plan) {
            converting += !step.kept;
        }
        for (std::size_t i = 0; i < converting; ++i) {
            next.Tick();
            if (i == 0) {
                // The bar reads as one run; the time left is the rate of this run's own work,
                // of which nothing is known yet.
                const double kept = double(4 - converting) / 4;
                EXPECT_DOUBLE_EQ(next.queue.Fraction().value_or(-1), kept) << c.what;
                EXPECT_EQ(next.queue.TimeLeft(next.now), std::nullopt) << c.what;
            }
            ASSERT_EQ(next.converters.size(), i + 1) << c.what;
            next.Finish(i);
        }
        next.TickToTheEnd();
        EXPECT_FALSE(next.queue.Running()) << c.what;
        EXPECT_EQ(next.converters.size(), converting) << c.what;  // nothing whole twice
        EXPECT_TRUE(next.log.Text().ends_with("4 of 4 files converted.\r\n")) << next.log.Text();
        EXPECT_NE(next.log.Text().find("Kept from the interrupted run: " + f.folder.Folder() +
                                       "a.mp4\r\n"),
                  std::string::npos)
            << next.log.Text();
        std::vector<std::string> names;
        for (const auto& entry :
             std::filesystem::directory_iterator(job::PathFromUtf8(f.folder.Folder()))) {
            names.push_back(entry.path().filename().string());
        }
        std::vector<std::string> expected{"a.avi", "a.mp4", "b.avi", "b.mp4",
                                          "c.avi", "c.mp4", "d.avi", "d.mp4"};
        if (c.beside) {
            expected.push_back(c.beside);
        }
        std::sort(names.begin(), names.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(names, expected) << c.what;
        if (!theirs.empty()) {
            std::ifstream in(job::PathFromUtf8(b_output), std::ios::binary);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), theirs) << c.what;
        }
        if (!c.why[0]) {
            EXPECT_EQ(next.log.Text().find("converted again"), std::string::npos);
        } else {
            EXPECT_NE(next.log.Text().find(std::string(c.why) + "\r\n"), std::string::npos)
                << next.log.Text();
        }
        job::EndRunRecord();
        EXPECT_TRUE(std::filesystem::is_empty(job::PathFromUtf8(states))) << c.what;
    }
}

}  // namespace
