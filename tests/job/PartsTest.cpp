#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "../support/FakeConverterProcess.h"
#include "Listings.h"
#include "TempFolder.h"
#include "base/FileChecks.h"
#include "log/IncrementalLog.h"
#include "media/PartsPlan.h"
#include "run/PartsStart.h"
#include "run/Run.h"

namespace {

using job::JobOutcome;
using job::OutputKind;

// A listing of an Xvid AVI of the given length, 25 frames a second, with sound.
std::string XvidListing(const std::string& duration, const std::string& format = "avi",
                        bool sound = true) {
    std::string listing = "Input #0, " + format + ", from 'in.avi':\n  Duration: " + duration +
                          ", start: 0.000000, bitrate: 341 kb/s\n"
                          "  Stream #0:0: Video: mpeg4 (Simple Profile) (xvid / 0x64697678), "
                          "yuv420p, 320x240 [SAR 1:1 DAR 4:3], 241 kb/s, 25 fps, 25 tbr, 25 tbn\n";
    if (sound) {
        listing +=
            "  Stream #0:1: Audio: mp3 (U[0][0][0] / 0x0055), 44100 Hz, mono, fltp, 64 kb/s\n";
    }
    return listing + "At least one output file must be specified\n";
}

// The same with an average rate below the rate its frames come at.
std::string VariableRate(std::string listing) {
    listing.replace(listing.find("25 fps"), 6, "21.44 fps");
    return listing;
}

std::optional<job::PartsLayout> Layout(OutputKind kind, const std::string& listing,
                                       std::size_t width = 3) {
    const job::MediaInfo input = job::ParseMediaListing(listing);
    return job::PlanParts(kind, input, job::PlanConversion(kind, input), width);
}

std::string Joined(const std::vector<std::string>& arguments) {
    std::string text;
    for (const std::string& argument : arguments) {
        text += argument + " ";
    }
    return text;
}

// Which inputs are cut, and how: each part a range of frames on the output's grid, cut half a
// frame before each range, from a seek a little before it.
TEST(PartsPlan, PartsAreRangesOfTheOutputsFramesCutBetweenFrames) {
    const std::optional<job::PartsLayout> layout =
        Layout(OutputKind::Avi, XvidListing("00:00:45.00"));
    ASSERT_TRUE(layout);
    ASSERT_EQ(layout->ranges.size(), 3u);
    EXPECT_EQ(layout->rate, 25);
    EXPECT_EQ(layout->ranges[1].first, 375);
    EXPECT_EQ(layout->ranges[1].end, 750);
    EXPECT_FALSE(layout->ranges[2].end);
    EXPECT_EQ(Joined(layout->before_input[0]), "-copyts ");
    EXPECT_EQ(Joined(layout->before_input[1]), "-copyts -ss 13.98 -noaccurate_seek ");
    const std::string middle = Joined(layout->options[1]);
    EXPECT_NE(middle.find("-vf format=yuv420p,trim=start=14.980000:end=29.980000,"
                          "setpts=round(PTS-15/TB) "),
              std::string::npos)
        << middle;
    EXPECT_NE(middle.find("-r 25 "), std::string::npos) << middle;
    // AVI's parts are Matroska, with AVI's own encoder.
    EXPECT_TRUE(middle.ends_with("-an -sn -dn -c:v mpeg4 -f matroska ")) << middle;
    EXPECT_EQ(layout->video_suffix, ".mkv");
    // Video to Xvid's join tags the picture as one converter's is tagged.
    const std::optional<job::PartsLayout> xvid =
        Layout(OutputKind::Xvid, XvidListing("00:00:45.00"));
    ASSERT_TRUE(xvid);
    EXPECT_TRUE(Joined(xvid->options[1]).ends_with("-an -sn -dn -f matroska "))
        << Joined(xvid->options[1]);
    EXPECT_EQ(Joined(xvid->join), "-map 0:v -map 1:a -c copy -tag:v xvid -r 25 ");
    EXPECT_NE(Joined(layout->options[0]).find("trim=end=14.980000,setpts=round(PTS-0/TB)"),
              std::string::npos);
    EXPECT_NE(Joined(layout->options[2]).find("trim=start=29.980000,setpts=round(PTS-30/TB)"),
              std::string::npos);
    EXPECT_TRUE(Joined(layout->sound).ends_with("-vn -sn -dn ")) << Joined(layout->sound);
    EXPECT_EQ(Joined(layout->join), "-map 0:v -map 1:a -c copy -r 25 ");
    EXPECT_FALSE(layout->join_reads_input);

    // WMV's muxer moves every stream by the sound encoder's delay: the join converts
    // the sound from the input itself, as one converter does.
    const std::optional<job::PartsLayout> wmv = Layout(OutputKind::Wmv, XvidListing("00:00:45.00"));
    ASSERT_TRUE(wmv);
    EXPECT_TRUE(wmv->video_suffix.empty());
    EXPECT_TRUE(wmv->sound.empty());
    EXPECT_TRUE(wmv->join_reads_input);
    EXPECT_EQ(Joined(wmv->join),
              "-map 0:v -map 1:1 -filter:a:0 asetpts='if(gt(abs(STARTT),600),PTS-STARTPTS,PTS)' "
              "-q:v 6 -g 250 -c:v copy -r 25 ");

    EXPECT_EQ(job::ConcatList({".p-1.avi", "it's.avi", ".p-3.avi"}, *layout),
              "ffconcat version 1.0\nfile '.p-1.avi'\ninpoint 0\nduration 15\n"
              "file 'it'\\''s.avi'\ninpoint 0\nduration 15\nfile '.p-3.avi'\ninpoint 0\n");
}

// Every standard rate is cut half a frame before each range, rounded up to the microsecond:
// FFmpeg rounds a trim's time to AVI's ticks, which are the frames, so a cut read a hair below
// the half would move it by a frame (at 30 fps the first part lost its last frame and the
// second began with it). The join is given the rate exactly.
TEST(PartsPlan, EveryConstantRateIsCutHalfAFrameBeforeItsRange) {
    struct Case {
        const char* listed;  // as the listing gives the rate
        const char* rate;    // the output's
        long long second;    // the second part's first frame
        const char* cut;
        const char* zero;  // the second part's start
    } cases[] = {
        {"23.98", "24000/1001", 372, "15.494646", "15.5155"},
        {"24", "24", 373, "15.520834", "15.541666666666666"},
        {"25", "25", 388, "15.500000", "15.52"},
        {"29.97", "30000/1001", 465, "15.498817", "15.5155"},
        {"30", "30", 466, "15.516667", "15.533333333333333"},
        {"50", "50", 776, "15.510000", "15.52"},
        {"59.94", "60000/1001", 930, "15.507159", "15.5155"},
    };
    for (const Case& c : cases) {
        std::string listing = XvidListing("00:00:31.03");
        const std::string rates =
            std::string(c.listed) + " fps, " + c.listed + " tbr, " + c.listed + " tbn";
        listing.replace(listing.find("25 fps, 25 tbr, 25 tbn"), 22, rates);
        const std::optional<job::PartsLayout> layout = Layout(OutputKind::Avi, listing, 2);
        ASSERT_TRUE(layout) << c.listed;
        ASSERT_EQ(layout->ranges.size(), 2u) << c.listed;
        EXPECT_EQ(layout->ranges[1].first, c.second) << c.listed;
        const std::string first = Joined(layout->options[0]);
        const std::string second = Joined(layout->options[1]);
        EXPECT_NE(first.find(std::string("trim=end=") + c.cut + ",setpts=round(PTS-0/TB) "),
                  std::string::npos)
            << first;
        EXPECT_NE(second.find(std::string("trim=start=") + c.cut + ",setpts=round(PTS-" + c.zero +
                              "/TB) "),
                  std::string::npos)
            << second;
        EXPECT_NE(second.find(std::string("-r ") + c.rate + " "), std::string::npos) << second;
        EXPECT_TRUE(Joined(layout->join).ends_with(std::string("-r ") + c.rate + " "))
            << Joined(layout->join);
    }
}

// The join writes the parts' muxer with the options one converter gives it: OGG's page for
// each packet.
TEST(PartsPlan, TheJoinWritesTheMuxerAsOneConverterDoes) {
    const std::optional<job::PartsLayout> ogg = Layout(OutputKind::Ogg, XvidListing("00:00:45.00"));
    ASSERT_TRUE(ogg);
    EXPECT_EQ(Joined(ogg->join), "-map 0:v -map 1:a -c copy -page_duration 1 -r 25 ");
}

TEST(PartsPlan, WhatStaysOneConverter) {
    const std::string long_avi = XvidListing("00:10:00.00");
    struct Case {
        const char* what;
        OutputKind kind;
        std::string listing;
        std::size_t width;
        std::size_t parts;  // 0: one converter
    } cases[] = {
        {"AVI, ten minutes", OutputKind::Avi, long_avi, 8, 8},
        {"Xvid", OutputKind::Xvid, long_avi, 8, 8},
        {"Theora, given a constant rate", OutputKind::Ogg, long_avi, 4, 4},
        {"H.263", OutputKind::ThreeGp, long_avi, 2, 2},
        {"a width of one", OutputKind::Avi, long_avi, 1, 0},
        {"H.264 spreads over the cores itself", OutputKind::Mp4, long_avi, 8, 0},
        {"MKV", OutputKind::Mkv, long_avi, 8, 0},
        {"WMV", OutputKind::Wmv, long_avi, 8, 8},
        {"RealVideo cannot be joined", OutputKind::Rm, long_avi, 8, 0},
        {"sound only", OutputKind::Mp3, long_avi, 8, 0},
        {"shorter than two parts", OutputKind::Avi, XvidListing("00:00:29.00"), 8, 0},
        {"as many parts as fit", OutputKind::Avi, XvidListing("00:00:45.00"), 8, 3},
        {"no length", OutputKind::Avi, XvidListing("N/A"), 8, 0},
        {"a transport stream seeks by bytes", OutputKind::Avi, XvidListing("00:10:00.00", "mpegts"),
         8, 0},
        {"Ogg seeks by bisection", OutputKind::Avi, XvidListing("00:10:00.00", "ogg"), 8, 0},
        {"Matroska keeps milliseconds", OutputKind::Avi,
         XvidListing("00:10:00.00", "matroska,webm"), 8, 0},
        {"MP4", OutputKind::Avi, XvidListing("00:10:00.00", "mov,mp4,m4a,3gp,3g2,mj2"), 8, 8},
        {"a variable rate", OutputKind::Avi, VariableRate(XvidListing("00:10:00.00")), 8, 0},
        {"a stream a thousand hours late", OutputKind::Avi, XvidListing("1000:00:04.04", "asf"), 8,
         0},
    };
    for (const Case& c : cases) {
        const std::optional<job::PartsLayout> layout = Layout(c.kind, c.listing, c.width);
        EXPECT_EQ(layout ? layout->ranges.size() : 0u, c.parts) << c.what;
    }
    const std::optional<job::PartsLayout> silent =
        Layout(OutputKind::Avi, XvidListing("00:10:00.00", "avi", false));
    ASSERT_TRUE(silent);
    EXPECT_TRUE(silent->sound.empty());
    // A real listing names its container and its start; three seconds are one converter.
    const job::MediaInfo real = Listing("xvid.avi");
    EXPECT_EQ(real.format, "avi");
    EXPECT_EQ(real.start, 0.0);
    EXPECT_FALSE(
        job::PlanParts(OutputKind::Avi, real, job::PlanConversion(OutputKind::Avi, real), 8));
}

// One file in parts through the run, every converter scripted: the processes in the order
// they start, each a fresh state.
struct PartsFixture {
    TempFolder folder;
    std::vector<std::shared_ptr<FakeConverterState>> processes;
    job::IncrementalLog log;
    std::string output;
    job::Run run;
    job::ConversionJob::Clock::time_point now{};

    explicit PartsFixture(const std::string& duration = "00:00:45.00") : run(MakeRun()) {
        EXPECT_TRUE(run.Start(now));
        End(0, XvidListing(duration), 1);
        Tick();
    }

    // A run stays where it is made: it is made in its place.
    job::Run MakeRun() {
        job::ConversionRequest request;
        request.app_folder = folder.Folder();
        request.input = folder.Touch("in.avi", 100);
        request.format_index = 0;  // AVI
        request.parts_width = 3;
        job::ChosenName name = job::ChooseOutputName(request);
        output = name.output;
        auto make_job = [this] {
            return std::make_unique<job::ConversionJob>([this] {
                processes.push_back(std::make_shared<FakeConverterState>());
                return std::make_unique<FakeConverterProcess>(processes.back());
            });
        };
        return job::Run(request.input, job::MakeJobRequest(request, output, std::move(name.file)),
                        make_job, [this](const job::QueueLog::Entry& entry) {
                            entry.own_line ? log.AddLine(entry.text) : log.Clean(entry.text);
                        });
    }

    void Tick() {
        now += std::chrono::milliseconds(100);
        run.Tick(now);
    }
    // The process writes text and exits with code (running on when code is negative).
    void End(std::size_t process, const std::string& text, int code) {
        processes.at(process)->waiting += text;
        if (code >= 0) {
            processes[process]->running = false;
            processes[process]->exit = {code, 0};
        }
    }
    // What a part's converter writes into its file (through its descriptor, here by name).
    void Write(const std::string& path) { std::ofstream(path, std::ios::binary) << "data"; }
    std::vector<std::string> OwnFilesLeft() const {
        std::vector<std::string> left;
        for (const auto& entry :
             std::filesystem::directory_iterator(job::PathFromUtf8(folder.Folder()))) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with(job::kPartsPrefix)) {
                left.push_back(name);
            }
        }
        return left;
    }
    std::string PartPath(int number) const {
        return folder.Folder() + std::string(job::kPartsPrefix) + "1-" + std::to_string(number) +
               ".mkv";  // AVI's picture parts are Matroska
    }
    std::string Progress(const std::string& time) const {
        return "frame=  375 fps=0.0 q=5.0 Lsize=  389kB time=" + time + " bitrate= 212kbits/s\n";
    }
    // Every part and the sound written as its range asks.
    void EndParts(const std::string& first_time = "00:00:15.00") {
        for (int part = 1; part <= 3; ++part) {
            Write(PartPath(part));
            End(std::size_t(part), Progress(part == 1 ? first_time : "00:00:15.00"), 0);
        }
        Write(folder.Folder() + std::string(job::kPartsPrefix) + "1-sound.avi");
        End(4, Progress("00:00:45.00"), 0);
        Tick();
        Tick();
    }
};

TEST(PartedRun, EveryPartAtOnceThenTheJoinThenTheCheck) {
    PartsFixture f;
    ASSERT_TRUE(f.run.InParts());
    ASSERT_EQ(f.processes.size(), 5u);  // the listing, three parts and the sound
    for (std::size_t part = 1; part <= 3; ++part) {
        EXPECT_NE(Joined(f.processes[part]->started[0].arguments).find("-copyts"),
                  std::string::npos);
    }
    EXPECT_EQ(f.OwnFilesLeft().size(), 5u);  // the list, three parts, the sound
    f.EndParts();
    ASSERT_EQ(f.processes.size(), 6u);
    const std::string join = Joined(f.processes[5]->started[0].arguments);
    EXPECT_NE(join.find("-f concat -safe 0 -i "), std::string::npos) << join;
    EXPECT_NE(join.find("-map 0:v -map 1:a -c copy"), std::string::npos) << join;
    f.Write(f.output);
    f.End(5, "size= 1000kB time=00:00:45.00 bitrate= 200kbits/s\n", 0);
    f.Tick();
    ASSERT_EQ(f.processes.size(), 7u);  // the finished file listed
    f.End(6, XvidListing("00:00:45.00"), 1);
    f.Tick();
    f.Tick();
    EXPECT_FALSE(f.run.Running());
    EXPECT_EQ(f.run.LatestJob()->Outcome(), JobOutcome::Written);
    EXPECT_EQ(f.run.LastWritten(), f.output);
    EXPECT_TRUE(f.OwnFilesLeft().empty());
    const std::string text = f.log.Text();
    std::size_t at = 0;
    for (const std::string line :
         {"Part 1 of 3: 0:00 to 0:15", "Part 2 of 3: 0:15 to 0:30", "Part 3 of 3: 0:30 to 0:45",
          "Sound", "Joining the parts", "Output file: "}) {
        const std::size_t next = text.find(line, at);
        ASSERT_NE(next, std::string::npos) << line << " in\n" << text;
        at = next;
    }
}

// Whatever ends the file, the parts go with it; so does the output, unless it was written.
TEST(PartedRun, EveryEndRemovesTheParts) {
    enum class End { PartFails, StopDuringParts, CloseDuringParts, StopDuringJoin, PartShort };
    struct Case {
        const char* what;
        End end;
        JobOutcome outcome;
        bool output_left;
    } cases[] = {
        {"a part fails", End::PartFails, JobOutcome::Failed, false},
        {"Stop while the parts run", End::StopDuringParts, JobOutcome::Stopped, false},
        {"closing while the parts run", End::CloseDuringParts, JobOutcome::None, false},
        {"Stop while they are joined", End::StopDuringJoin, JobOutcome::Stopped, false},
        {"a part short of its range: the whole file as one", End::PartShort, JobOutcome::Written,
         true},
    };
    for (const Case& c : cases) {
        PartsFixture f;
        ASSERT_TRUE(f.run.InParts()) << c.what;
        switch (c.end) {
            case End::PartFails:
                f.End(2, "Conversion failed!\n", 1);
                f.Tick();
                f.Tick();
                break;
            case End::StopDuringParts:
                f.Write(f.PartPath(1));
                f.End(1, f.Progress("00:00:15.00"), 0);  // one part already written
                f.Tick();
                f.run.Stop();
                f.Tick();
                f.Tick();
                break;
            case End::CloseDuringParts:
                f.run.Close();
                break;
            case End::StopDuringJoin:
                f.EndParts();
                f.run.Stop();
                f.Tick();
                f.Tick();
                break;
            case End::PartShort: {
                f.EndParts("00:00:09.12");
                ASSERT_EQ(f.processes.size(), 6u) << c.what;
                const std::string whole = Joined(f.processes[5]->started[0].arguments);
                EXPECT_EQ(whole.find("-copyts"), std::string::npos) << whole;
                EXPECT_NE(whole.find("in.avi"), std::string::npos) << whole;
                EXPECT_TRUE(f.OwnFilesLeft().empty()) << c.what;  // gone before it starts
                f.Write(f.output);
                f.End(5, "time=00:00:45.00\n", 0);
                f.Tick();
                f.End(6, XvidListing("00:00:45.00"), 1);
                f.Tick();
                f.Tick();
                EXPECT_NE(f.log.Text().find("The parts do not meet exactly"), std::string::npos);
                break;
            }
        }
        if (c.end != End::CloseDuringParts) {
            EXPECT_FALSE(f.run.Running()) << c.what;
            EXPECT_EQ(f.run.LatestJob()->Outcome(), c.outcome) << c.what;
        }
        EXPECT_TRUE(f.OwnFilesLeft().empty()) << c.what;
        EXPECT_EQ(std::filesystem::exists(job::PathFromUtf8(f.output)), c.output_left) << c.what;
        for (const auto& process : f.processes) {
            EXPECT_FALSE(process->running) << c.what;
        }
    }
}

}  // namespace
