#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "../support/FakeConverterProcess.h"
#include "../support/Wine.h"
#include "ConvertedOutput.h"
#include "Listings.h"
#include "TempFolder.h"
#include "base/FileChecks.h"
#include "log/IncrementalLog.h"
#include "media/PartsPlan.h"
#include "output/RunRecord.h"
#include "run/ConversionStart.h"
#include "run/PartsStart.h"
#include "run/QueueWidth.h"
#include "run/Run.h"

namespace {

using job::JobOutcome;
using job::OutputKind;

// A listing of an Xvid AVI of the given length, 25 frames a second, with sound.
std::string XvidListing(const std::string& duration, const std::string& format = "avi",
                        bool sound = true) {
    // The container name and the duration are the parts the cases vary: the name decides whether
    // seeking is exact enough to cut, and a duration of "N/A" gives an input of unknown length.
    std::string listing = "Input #0, " + format + ", from 'in.avi':\n  Duration: " + duration +
                          ", start: 0.000000, bitrate: 341 kb/s\n"
                          "  Stream #0:0: Video: mpeg4 (Simple Profile) (xvid / 0x64697678), "
                          "yuv420p, 320x240 [SAR 1:1 DAR 4:3], 241 kb/s, 25 fps, 25 tbr, 25 tbn\n";
    if (sound) {
        listing +=
            "  Stream #0:1: Audio: mp3 (U[0][0][0] / 0x0055), 44100 Hz, mono, fltp, 64 kb/s\n";
    }
    // ffmpeg ends with this line when it is given an input and no output, which is how a file is
    // listed.
    return listing + "At least one output file must be specified\n";
}

// What the probe prints of that file.
std::string XvidProbe(const std::string& duration) {
    return ProbeJson(job::ParseMediaListing(XvidListing(duration)));
}

// The same with an average rate below the rate its frames come at.
std::string VariableRate(std::string listing) {
    // Only the average rate changes; "25 tbr" stays, so the two rates disagree. The listing must
    // contain "25 fps": replace throws when find returns npos.
    listing.replace(listing.find("25 fps"), 6, "21.44 fps");
    return listing;
}

// Goes the way a real request does: parse the listing, plan the conversion for one converter, then
// try to cut that plan into at most width parts. An empty result means the file stays with one
// converter.
std::optional<job::PartsLayout> Layout(OutputKind kind, const std::string& listing,
                                       std::size_t width = 3) {
    const job::MediaInfo input = job::ParseMediaListing(listing);
    return job::PlanParts(kind, input, job::PlanConversion(kind, input), width);
}

// The file a descriptor of this process is open on.
std::string Resolved(int descriptor) {
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(descriptor), error)
        .string();
}

// Puts a space after each argument, the last one too, so expected texts end in a space and a
// search for "-r 25 " cannot match "-r 250 ".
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
    EXPECT_EQ(Joined(xvid->join),
              "-map 0:v -map 1:a -c copy -avoid_negative_ts disabled -tag:v xvid -r 25 ");
    EXPECT_NE(Joined(layout->options[0]).find("trim=end=14.980000,setpts=round(PTS-0/TB)"),
              std::string::npos);
    EXPECT_NE(Joined(layout->options[2]).find("trim=start=29.980000,setpts=round(PTS-30/TB)"),
              std::string::npos);
    EXPECT_TRUE(Joined(layout->sound).ends_with("-vn -sn -dn ")) << Joined(layout->sound);
    EXPECT_EQ(Joined(layout->join), "-map 0:v -map 1:a -c copy -avoid_negative_ts disabled -r 25 ");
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

// A video that starts a frame or more after the file (H.264 with B-frames in Matroska, ASF's
// delay) would be read by the join from its first frame, that much ahead of its sound: such a
// file stays one converter. Less than half a frame is the file's own start.
TEST(PartsPlan, AVideoThatStartsAfterTheFileStaysOneConverter) {
    struct Case {
        const char* format;
        std::optional<double> video_start;
        bool parts;
    } cases[] = {
        {"avi", 0.0, true},
        {"avi", std::nullopt, true},
        {"matroska,webm", 0.003, true},   // VP8
        {"matroska,webm", 0.019, true},   // under half a frame at 25
        {"matroska,webm", 0.023, false},  // H.264 with B-frames
        {"asf", 0.046, false},
        {"mov,mp4,m4a,3gp,3g2,mj2", 0.08, false},
        {"matroska,webm", 601.0, false},  // one converter takes it from its first frame
    };
    for (const Case& c : cases) {
        job::MediaInfo input = job::ParseMediaListing(XvidListing("00:30:00.00", c.format));
        for (job::StreamInfo& stream : input.streams) {
            if (stream.kind == job::StreamKind::Video) {
                stream.start = c.video_start;
            }
        }
        for (const OutputKind kind : {OutputKind::Avi, OutputKind::Wmv, OutputKind::Ogg}) {
            EXPECT_EQ(job::PlanParts(kind, input, job::PlanConversion(kind, input), 3).has_value(),
                      c.parts)
                << c.format << " " << c.video_start.value_or(-1) << " " << int(kind);
        }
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
        {"Theora, given a constant rate", OutputKind::Ogg, long_avi, 4, 12},
        {"H.263", OutputKind::ThreeGp, long_avi, 2, 10},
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
        {"Matroska and WebM seek by their cues", OutputKind::Avi,
         XvidListing("00:10:00.00", "matroska,webm"), 8, 8},
        {"ASF seeks by its index", OutputKind::Wmv, XvidListing("00:10:00.00", "asf"), 8, 8},
        {"a program stream seeks by bytes", OutputKind::Xvid, XvidListing("00:10:00.00", "mpeg"), 8,
         0},
        {"MP4", OutputKind::Avi, XvidListing("00:10:00.00", "mov,mp4,m4a,3gp,3g2,mj2"), 8, 8},
        {"a variable rate", OutputKind::Avi, VariableRate(XvidListing("00:10:00.00")), 8, 0},
        {"a stream a thousand hours late", OutputKind::Avi, XvidListing("1000:00:04.04", "asf"), 8,
         0},
    };
    for (const Case& c : cases) {
        const std::optional<job::PartsLayout> layout = Layout(c.kind, c.listing, c.width);
        EXPECT_EQ(layout ? layout->ranges.size() : 0u, c.parts) << c.what;
        if (layout) {
            EXPECT_EQ(layout->width, std::min(c.width, c.parts)) << c.what;
        }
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

// A long film is cut into whole rounds of the width, each part about a minute and at least
// kShortestPart long, so that a kill loses at most the parts running; a film under two of the
// shortest parts stays one converter, and one shorter than the width of them is cut as before.
TEST(PartsPlan, ALongFilmIsCutIntoRoundsOfTheWidth) {
    struct Case {
        double seconds;
        std::size_t width;
        double part;
        std::size_t parts;
    } cases[] = {
        {29.9, 8, 60, 1},     {30, 8, 60, 2},    {45, 8, 60, 3},     {600, 15, 60, 15},
        {600, 4, 60, 12},     {600, 2, 60, 10},  {600, 1, 60, 1},    {7200, 15, 60, 120},
        {7200, 16, 60, 128},  {600, 15, 20, 30}, {600, 15, 1, 30},   {90, 3, 15, 6},
        {36000, 16, 60, 240}, {0, 8, 60, 1},     {600, 15, 1e9, 15},
    };
    for (const Case& c : cases) {
        const std::size_t parts = job::PartsCount(c.seconds, c.width, c.part);
        EXPECT_EQ(parts, c.parts) << c.seconds << " s, width " << c.width << ", " << c.part;
        if (parts > 1) {
            EXPECT_EQ(parts % std::min(c.width, parts), 0u) << c.seconds << " s";
            EXPECT_GE(c.seconds / double(parts), job::kShortestPart) << c.seconds << " s";
        }
    }

    // Ten minutes four at a time: twelve ranges that follow each other, within a frame of one
    // length, the last to the input's end; the join's list names every one.
    const std::optional<job::PartsLayout> layout =
        Layout(OutputKind::Avi, XvidListing("00:10:00.01"), 4);
    ASSERT_TRUE(layout);
    ASSERT_EQ(layout->ranges.size(), 12u);
    EXPECT_EQ(layout->width, 4u);
    const long long frames = 15001;  // 600.01 s at 25 fps, rounded up
    EXPECT_EQ(layout->ranges[0].first, 0);
    std::vector<std::string> names;
    for (std::size_t i = 0; i < 12; ++i) {
        const job::PartRange& range = layout->ranges[i];
        const long long end = range.end.value_or(frames);
        EXPECT_GE(end - range.first, frames / 12) << i;
        EXPECT_LE(end - range.first, frames / 12 + 1) << i;
        if (i + 1 < 12) {
            EXPECT_EQ(end, layout->ranges[i + 1].first) << i;
        }
        names.push_back("p" + std::to_string(i + 1));
    }
    EXPECT_FALSE(layout->ranges[11].end);
    const std::string list = job::ConcatList(names, *layout);
    EXPECT_NE(list.find("file 'p12'\ninpoint 0\n"), std::string::npos) << list;
    EXPECT_TRUE(list.ends_with("file 'p12'\ninpoint 0\n")) << list;
    std::size_t durations = 0;
    for (std::size_t at = list.find("duration "); at != std::string::npos;
         at = list.find("duration ", at + 1)) {
        ++durations;
    }
    EXPECT_EQ(durations, 11u) << list;
}

// The room the parts need is reckoned from what they will be, the kind's bits a pixel over
// the input's length, not from the input's size: a small H.264 input whose Xvid output is
// three to five times larger, or a film bound for 3GP's CIF, is weighed by its output.
TEST(PartsStart, TheRoomIsReckonedFromWhatThePartsWillBe) {
    const auto listing = [](const std::string& size, const std::string& duration) {
        std::string text = XvidListing(duration, "mov,mp4,m4a,3gp,3g2,mj2");
        text.replace(text.find("320x240"), 7, size);
        return job::ParseMediaListing(text);
    };
    const job::MediaInfo hd = listing("1280x720", "00:01:00.00");
    // 0.5 bits a pixel at 25 fps and one sound track of 128 kb/s, twice over (the parts, then
    // the join's output beside them) with a quarter more.
    const double hd_second = 0.5 * 1280 * 720 * 25 + 128000;
    EXPECT_EQ(job::PartsRoom(OutputKind::Xvid, hd, 25), std::uintmax_t(2.5 * hd_second / 8 * 60));
    // Measured: a 30 s H.264 720p clip of 4.4 MB became a 14.2 MB Xvid AVI; the parts and the
    // join's output took 28.4 MB, where twice the input is 8.9 MB.
    const job::MediaInfo half = listing("1280x720", "00:00:30.00");
    EXPECT_GT(*job::PartsRoom(OutputKind::Xvid, half, 25), std::uintmax_t(28.4e6));
    // 3GP's picture is CIF whatever comes in; the sound is there once.
    const job::MediaInfo full_hd = listing("1920x1080", "00:01:00.00");
    EXPECT_EQ(job::PartsRoom(OutputKind::ThreeGp, full_hd, 25),
              std::uintmax_t(2.5 * (0.5 * 352 * 288 * 25 + 128000) / 8 * 60));
    EXPECT_FALSE(job::PartsRoom(OutputKind::Xvid, listing("1280x720", "N/A"), 25));

    // The folder's free room, as the file system says it, against that.
    TempFolder folder;
    job::ConversionRequest request;
    request.app_folder = folder.Folder();
    request.input = folder.Touch("in.mp4", 4'400'000);
    request.direction = job::Direction::VideoToXvid;
    const std::optional<job::PartsLayout> layout =
        job::PlanParts(OutputKind::Xvid, hd, job::PlanConversion(OutputKind::Xvid, hd), 3);
    ASSERT_TRUE(layout);
    const std::uintmax_t needed = *job::PartsRoom(OutputKind::Xvid, hd, layout->rate);
    struct Case {
        const char* what;
        std::optional<std::uintmax_t> free;
        bool parts;
    } cases[] = {
        {"ten times the input, below what the parts take", 44'000'000, false},
        {"just below", needed - 1, false},
        {"just above", needed + 1, true},
        {"not known", std::nullopt, false},
    };
    for (const Case& c : cases) {
        std::vector<std::string> asked;
        request.free_space = [&c, &asked](const std::string& where) {
            asked.push_back(where);
            return c.free;
        };
        const std::string output = folder.Folder() + "in-xvid.avi";
        job::NewFile outcome = job::NewFile::Failed;
        std::error_code error;
        std::shared_ptr<job::OutputFile> file = job::OutputFile::CreateNew(output, outcome, error);
        ASSERT_TRUE(file) << c.what;
        const std::shared_ptr<job::PartsSetup> setup = job::MakePartsSetup(
            request, output, file, hd, *layout,
            job::MakeConverterCommand(request.app_folder, request.input, output, {}));
        EXPECT_EQ(setup != nullptr, c.parts) << c.what;
        EXPECT_EQ(asked, std::vector<std::string>{folder.Folder()}) << c.what;
        if (setup) {
            for (const std::shared_ptr<job::OutputFile>& own : setup->own_files) {
                own->Remove();
            }
        }
        file->Remove();
    }
}

// One file in parts through the run, every converter scripted: the processes in the order
// they start, each a fresh state.
struct PartsFixture {
    TempFolder folder;
    std::vector<std::shared_ptr<FakeConverterState>> processes;
    job::IncrementalLog log;
    std::string output;
    double part_seconds;
    job::ConversionRequest request;  // made before the run, which MakeRun fills it for
    job::Run run;
    job::ConversionJob::Clock::time_point now{};

    // replaced: another file is put at the input's path while it is listed; part: about how
    // long each part is; journal: the run keeps one, as the window's does.
    explicit PartsFixture(const std::string& duration = "00:00:45.00", bool replaced = false,
                          double part = job::kPartLength, bool journal = false)
        : part_seconds(part), run(MakeRun()) {
        if (journal) {
            run.JournalAs(request);
        }
        EXPECT_TRUE(run.Start(now));
        if (replaced) {
            std::filesystem::rename(job::PathFromUtf8(folder.Folder() + "in.avi"),
                                    job::PathFromUtf8(folder.Folder() + "old.avi"));
            folder.Touch("in.avi", 100);
        }
        End(0, XvidProbe(duration), 1);
        Tick();
    }

    // A run stays where it is made: it is made in its place.
    job::Run MakeRun() {
        request.app_folder = folder.Folder();
        request.input = folder.Touch("in.avi", 100);
        request.format_index = 0;  // AVI
        request.parts_width = 3;
        request.part_seconds = part_seconds;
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
    // The parts' folder and what is in it.
    std::vector<std::string> OwnFilesLeft() const {
        std::vector<std::string> left;
        for (const auto& entry :
             std::filesystem::recursive_directory_iterator(job::PathFromUtf8(folder.Folder()))) {
            const std::string name = entry.path().lexically_relative(folder.Folder()).string();
            if (name.starts_with(job::kPartsPrefix)) {
                left.push_back(name);
            }
        }
        return left;
    }
    std::string OwnPath(const std::string& name) const {
        return folder.Folder() + std::string(job::kPartsPrefix) + "1/" + name;
    }
    std::string PartPath(int number) const {
        return OwnPath("part-" + std::to_string(number) +
                       ".mkv");  // AVI's picture parts are Matroska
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
        Write(OwnPath("sound.avi"));
        End(4, Progress("00:00:45.00"), 0);
        Tick();
        Tick();
    }
};

TEST(PartedRun, EveryPartAtOnceThenTheJoinThenTheCheck) {
    PartsFixture f;
    ASSERT_TRUE(f.run.InParts());
    ASSERT_EQ(f.processes.size(), 5u);  // the listing, three parts and the sound
    for (std::size_t part = 1; part <= 4; ++part) {
        const job::ConverterCommand& started = f.processes[part]->started[0];
        const std::string arguments = Joined(started.arguments);
        EXPECT_EQ(arguments.find("-copyts") != std::string::npos, part <= 3) << arguments;
        // The banner and the input's listing once, from the first part; the others say their
        // progress, warnings and errors.
        EXPECT_EQ(arguments.starts_with("-y -hide_banner -v warning -stats "), part > 1)
            << arguments;
#ifndef _WIN32
        // Each reads the input the job holds (on Windows by its path, held unchangeable).
        EXPECT_NE(arguments.find("-i /proc/self/fd/4 "), std::string::npos) << arguments;
        ASSERT_EQ(started.descriptors.size(), 2u);
        EXPECT_EQ(Resolved(started.descriptors[1]), f.folder.Folder() + "in.avi");
#endif
    }
#ifndef _WIN32
    // The parts' folder is its owner's alone (on Windows by its access list).
    EXPECT_EQ(std::filesystem::status(f.OwnPath("")).permissions(),
              std::filesystem::perms::owner_all);
#endif
    EXPECT_EQ(f.OwnFilesLeft().size(), 6u);  // the folder, the list, three parts, the sound
    f.EndParts();
    ASSERT_EQ(f.processes.size(), 6u);
    const std::string join = Joined(f.processes[5]->started[0].arguments);
    EXPECT_TRUE(join.starts_with("-hide_banner -y -f concat -safe 0 -i ")) << join;
    EXPECT_NE(join.find("-map 0:v -map 1:a -c copy"), std::string::npos) << join;
    std::stringstream listed;
    {
        std::ifstream list(f.OwnPath("list.txt"));  // let go before the parts are removed
        listed << list.rdbuf();
    }
#ifdef _WIN32
    // By their whole paths, in the folder held so that nobody renames or replaces it.
    EXPECT_TRUE(listed.str().starts_with("ffconcat version 1.0\nfile 'file:")) << listed.str();
#else
    // The join reads the list, the parts and the sound through the files the job holds, and
    // the list names the parts by the descriptors the join is handed.
    EXPECT_NE(join.find("-i /proc/self/fd/4 -i /proc/self/fd/5 "), std::string::npos) << join;
    const std::vector<int>& handed = f.processes[5]->started[0].descriptors;
    ASSERT_EQ(handed.size(), 6u);
    EXPECT_EQ(Resolved(handed[0]), f.output);
    EXPECT_EQ(Resolved(handed[1]), f.OwnPath("list.txt"));
    EXPECT_EQ(Resolved(handed[2]), f.OwnPath("sound.avi"));
    for (int part = 1; part <= 3; ++part) {
        EXPECT_EQ(Resolved(handed[std::size_t(part) + 2]), f.PartPath(part));
    }
    EXPECT_EQ(listed.str(),
              "ffconcat version 1.0\nfile 'file:/proc/self/fd/6'\ninpoint 0\nduration 15\n"
              "file 'file:/proc/self/fd/7'\ninpoint 0\nduration 15\n"
              "file 'file:/proc/self/fd/8'\ninpoint 0\n");
#endif
    f.Write(f.output);
    f.End(5, "size= 1000kB time=00:00:45.00 bitrate= 200kbits/s\n", 0);
    f.Tick();
    ASSERT_EQ(f.processes.size(), 7u);  // the finished file listed
    f.End(6, XvidProbe("00:00:45.00"), 1);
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

// An input replaced while it is listed is not the file that was listed: its parts would
// read the one or the other, so it is one converter, by its path as any other.
TEST(PartedRun, AnInputReplacedWhileListedIsOneConverter) {
#ifdef _WIN32
    GTEST_SKIP() << "the input is held there so that nobody can replace it";
#endif
    PartsFixture f("00:00:45.00", true);
    EXPECT_FALSE(f.run.InParts());
    ASSERT_EQ(f.processes.size(), 2u);
    EXPECT_TRUE(f.OwnFilesLeft().empty());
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
#ifndef _WIN32
                // The input the job holds, not whatever is at its path by now.
                EXPECT_NE(whole.find("-i /proc/self/fd/4 "), std::string::npos) << whole;
                ASSERT_EQ(f.processes[5]->started[0].descriptors.size(), 2u);
                EXPECT_EQ(Resolved(f.processes[5]->started[0].descriptors[1]),
                          f.folder.Folder() + "in.avi");
#endif
                EXPECT_TRUE(f.OwnFilesLeft().empty()) << c.what;  // gone before it starts
                f.Write(f.output);
                f.End(5, "time=00:00:45.00\n", 0);
                f.Tick();
                f.End(6, XvidProbe("00:00:45.00"), 1);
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

// A queue of files through the run, every converter scripted: each listing answered with its
// file's length as it starts, each conversion running until the test ends it.
struct QueueFixture {
    TempFolder folder;
    std::vector<std::string> inputs;
    std::vector<std::string> lengths;
    std::vector<std::shared_ptr<FakeConverterState>> processes;
    std::size_t answered = 0;  // the processes looked at
    job::IncrementalLog log;
    job::Run run;
    job::ConversionJob::Clock::time_point now{};

    QueueFixture(const std::vector<std::string>& durations, std::size_t width, std::size_t slots)
        : lengths(durations), run(MakeRun(width, slots)) {
        EXPECT_TRUE(run.Start(now));
    }

    job::Run MakeRun(std::size_t width, std::size_t slots) {
        job::ConversionRequest request;
        request.app_folder = folder.Folder();
        request.format_index = 0;  // AVI
        request.parts_width = slots;
        for (std::size_t i = 0; i < lengths.size(); ++i) {
            inputs.push_back(folder.Touch("in" + std::to_string(i) + ".avi", 100));
        }
        auto make_job = [this] {
            return std::make_unique<job::ConversionJob>([this] {
                processes.push_back(std::make_shared<FakeConverterState>());
                return std::make_unique<FakeConverterProcess>(processes.back());
            });
        };
        return job::Run(inputs, request, width, make_job,
                        [this](const job::QueueLog::Entry& entry) {
                            entry.own_line ? log.AddLine(entry.text) : log.Clean(entry.text);
                        });
    }

    // The file a process was started for, and whether it is the file's listing.
    std::optional<std::size_t> FileOf(const FakeConverterState& process, bool* listing) const {
        // A part reads the input through a descriptor: the command's text names its path.
        const job::ConverterCommand& started = process.started.at(0);
        const std::string command = Joined(started.arguments) + started.command_line;
        for (std::size_t i = 0; i < inputs.size(); ++i) {
            if (command.find(inputs[i]) != std::string::npos) {
                *listing = started.program.ends_with(job::kProbeFileName);
                return i;
            }
        }
        return std::nullopt;
    }
    void Tick() {
        now += std::chrono::milliseconds(100);
        run.Tick(now);
        for (; answered < processes.size(); ++answered) {
            bool listing = false;
            const std::optional<std::size_t> file = FileOf(*processes[answered], &listing);
            if (file && listing) {
                processes[answered]->waiting += XvidProbe(lengths[*file]);
                processes[answered]->exit = {1, 0};
                processes[answered]->running = false;
                now += std::chrono::milliseconds(100);
                run.Tick(now);
            }
        }
    }
    // The converters started for the file: its parts, or its one converter.
    std::vector<std::size_t> ConvertersOf(std::size_t file) const {
        std::vector<std::size_t> found;
        for (std::size_t i = 0; i < processes.size(); ++i) {
            bool listing = false;
            if (FileOf(*processes[i], &listing) == file && !listing) {
                found.push_back(i);
            }
        }
        return found;
    }
    std::size_t PartsOf(std::size_t file) const {
        std::size_t parts = 0;
        for (std::size_t i : ConvertersOf(file)) {
            parts +=
                Joined(processes[i]->started[0].arguments).find("-copyts") != std::string::npos;
        }
        return parts;
    }
    // The file's one converter has got this far, or has written its file and exited.
    void Reaches(std::size_t file, const std::string& time, bool exits = false) {
        const std::vector<std::size_t> converters = ConvertersOf(file);
        ASSERT_EQ(converters.size(), 1u) << file;
        FakeConverterState& converter = *processes[converters[0]];
        converter.waiting += "frame=  100 fps=0.0 q=5.0 size= 100kB time=" + time +
                             " bitrate= 200kbits/s speed=1x\n";
        if (exits) {
            WriteConverted(converter.started[0]);
            converter.exit = {0, 0};
            converter.running = false;
        }
        Tick();
    }
};

// A queue's file is parted only where it would be the queue's tail: while the others fill the
// machine every file keeps one converter (no part's seek or join makes a full queue slower);
// a long file whose turn comes as the rest near their end, or beside a short one, takes the
// free slots.
TEST(QueueParts, ALongFileIsPartedWhereTheRestNoLongerFillTheMachine) {
    {
        // A 20 s clip and a 150 s film on four slots: the clip is too short for parts, the
        // film takes all four beside it.
        QueueFixture f({"00:00:20.00", "00:02:30.00"}, 2, 4);
        f.Tick();
        f.Tick();
        EXPECT_EQ(f.PartsOf(0), 0u);
        EXPECT_EQ(f.ConvertersOf(0).size(), 1u);
        EXPECT_EQ(f.PartsOf(1), 4u) << f.log.Text();
    }
    {
        // Four films on four slots fill the machine: one converter each.
        QueueFixture f({"00:02:30.00", "00:02:30.00", "00:02:30.00", "00:02:30.00"}, 4, 4);
        f.Tick();
        f.Tick();
        for (std::size_t file = 0; file < 4; ++file) {
            EXPECT_EQ(f.ConvertersOf(file).size(), 1u) << file;
            EXPECT_EQ(f.PartsOf(file), 0u) << file;
        }
    }
    {
        // A fifth film starts when the first is done and the other three are at nine tenths:
        // what is left beside it is 45 s, and it takes three slots' share of all that is left.
        QueueFixture f({"00:02:30.00", "00:02:30.00", "00:02:30.00", "00:02:30.00", "00:02:30.00"},
                       4, 4);
        f.Tick();
        f.Tick();
        for (std::size_t file = 1; file < 4; ++file) {
            f.Reaches(file, "00:02:15.00");
        }
        EXPECT_TRUE(f.ConvertersOf(4).empty());  // the queue is full: the fifth waits
        f.Reaches(0, "00:02:30.00", true);
        f.Tick();
        f.Tick();
        EXPECT_EQ(f.PartsOf(4), 3u) << f.log.Text();
        for (std::size_t file = 0; file < 4; ++file) {
            EXPECT_EQ(f.PartsOf(file), 0u) << file;
        }
    }
}

// A queue's film parted into the free slots is cut into rounds of them as a file alone is:
// a ten-minute film beside a short clip takes four slots, in twelve parts of 50 s, four at a
// time, each ending part starting the next.
TEST(QueueParts, AFilmInTheFreeSlotsRunsItsPartsTheSlotsAtATime) {
    QueueFixture f({"00:00:20.00", "00:10:00.00"}, 2, 4);
    f.Tick();
    f.Tick();
    const auto running_parts = [&f] {
        std::vector<std::size_t> running;
        for (std::size_t i : f.ConvertersOf(1)) {
            const std::string command = Joined(f.processes[i]->started[0].arguments);
            if (command.find("-copyts") != std::string::npos && f.processes[i]->running) {
                running.push_back(i);
            }
        }
        return running;
    };
    ASSERT_EQ(f.PartsOf(1), 4u) << f.log.Text();
    ASSERT_EQ(running_parts().size(), 4u);
    const std::size_t first = running_parts().front();
    std::ofstream(
        job::PathFromUtf8(f.folder.Folder() + std::string(job::kPartsPrefix) + "1/part-1.mkv"),
        std::ios::binary)
        << "data";
    f.processes[first]->waiting += "frame= 1250 fps=0.0 q=5.0 size= 900kB time=00:00:50.00\n";
    f.processes[first]->exit = {0, 0};
    f.processes[first]->running = false;
    f.Tick();
    EXPECT_EQ(f.PartsOf(1), 5u);
    EXPECT_EQ(running_parts().size(), 4u);
    EXPECT_EQ(f.ConvertersOf(1).size(), 6u);  // five parts and the sound
    f.run.Stop();
    for (int tick = 0; tick < 10 && f.run.Running(); ++tick) {
        f.Tick();
    }
    EXPECT_FALSE(f.run.Running());
    EXPECT_EQ(f.PartsOf(1), 5u);
    EXPECT_NE(f.log.Text().find("Part 1 of 12: 0:00 to 0:50"), std::string::npos) << f.log.Text();
}

TEST(QueueParts, EachPartAboutAsLongAsEachSlotsShareOfWhatIsLeft) {
    struct Case {
        std::size_t slots;
        double seconds;
        double others;
        std::size_t parts;
    } cases[] = {
        {4, 150, 20, 4},   {4, 150, 450, 1}, {4, 150, 45, 3}, {8, 600, 0, 8},
        {8, 600, 4200, 1}, {1, 600, 0, 1},   {4, 0, 0, 1},    {4, 150, -5, 4},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(job::QueuePartsWidth(c.slots, c.seconds, c.others), c.parts)
            << c.slots << " slots, " << c.seconds << " s, " << c.others << " s beside";
    }
}

// A part (or the sound) that finds the disk full leaves the file to one converter, which needs
// room for the output alone: the parts are removed first, the log says why, and the parts
// still running end without a line of their own. One converter that finds it full too fails
// the file with the program's reason.
TEST(PartedRun, PartsThatRunOutOfRoomLeaveTheFileToOneConverter) {
    const std::string full =
        "[avi @ 0x1] av_interleaved_write_frame(): No space left on device\n"
        "Conversion failed!\n";
    struct Case {
        const char* what;
        std::size_t fails;  // the process that finds the disk full: a part, or the sound
        bool whole_fits;
    } cases[] = {
        {"the second part", 2, true},
        {"the sound", 4, true},
        {"a part, and then the file as one", 1, false},
        {"the join, beside the parts", 5, true},
    };
    for (const Case& c : cases) {
        PartsFixture f;
        ASSERT_TRUE(f.run.InParts()) << c.what;
        const bool join = c.fails == 5;
        if (join) {
            f.EndParts();
            ASSERT_EQ(f.processes.size(), 6u) << c.what;
            f.Write(f.output);  // what it wrote before the disk was full
        }
        f.End(c.fails, full, 1);
        f.Tick();
        f.Tick();
        const std::size_t one = join ? 6 : 5;  // the file as one, from its start
        ASSERT_EQ(f.processes.size(), one + 1) << c.what;
        for (std::size_t part = 1; part < one; ++part) {
            EXPECT_FALSE(f.processes[part]->running) << c.what;
        }
        EXPECT_TRUE(f.OwnFilesLeft().empty()) << c.what;  // their room freed before it starts
        // The reserved output is kept for it to write.
        EXPECT_TRUE(std::filesystem::exists(job::PathFromUtf8(f.output))) << c.what;
        const std::string whole = Joined(f.processes[one]->started[0].arguments);
        EXPECT_EQ(whole.find("-copyts"), std::string::npos) << whole;
        EXPECT_EQ(whole.find("concat"), std::string::npos) << whole;
        if (c.whole_fits) {
            f.Write(f.output);
            f.End(one, "size= 1000kB time=00:00:45.00 bitrate= 200kbits/s\n", 0);
            f.Tick();
            ASSERT_EQ(f.processes.size(), one + 2) << c.what;
            f.End(one + 1, XvidProbe("00:00:45.00"), 1);
        } else {
            f.End(one, full, 1);
        }
        f.Tick();
        f.Tick();
        EXPECT_FALSE(f.run.Running()) << c.what;
        const std::string text = f.log.Text();
        EXPECT_NE(text.find("The disk has no room for the parts: the file is converted as one."),
                  std::string::npos)
            << text;
        EXPECT_EQ(text.find("Conversion stopped."), std::string::npos) << text;
        const job::QueuedFile& file = f.run.Queue().Files().at(0);
        if (c.whole_fits) {
            EXPECT_EQ(f.run.LatestOutcome(), JobOutcome::Written) << c.what;
            EXPECT_EQ(file.outcome, job::FileOutcome::Written) << c.what;
            EXPECT_NE(text.find("Output file: "), std::string::npos) << text;
            // The part or join that found the disk full is not said to have failed the file.
            EXPECT_EQ(text.find("Conversion failed ("), std::string::npos) << text;
            EXPECT_TRUE(std::filesystem::exists(job::PathFromUtf8(f.output))) << c.what;
        } else {
            EXPECT_EQ(f.run.LatestOutcome(), JobOutcome::Failed) << c.what;
            EXPECT_EQ(file.outcome, job::FileOutcome::Failed) << c.what;
            EXPECT_EQ(file.reason, "the disk is full") << c.what;
            EXPECT_EQ(text.find("Output file: "), std::string::npos) << text;
            EXPECT_FALSE(std::filesystem::exists(job::PathFromUtf8(f.output))) << c.what;
        }
        EXPECT_TRUE(f.OwnFilesLeft().empty()) << c.what;
    }
    // A join that found the disk full as the file was paused: the file as one waits until it is
    // resumed, and Stop meanwhile ends the file with nothing of it kept.
    for (const bool resume : {true, false}) {
        PartsFixture f;
        f.EndParts();
        ASSERT_EQ(f.processes.size(), 6u);
        f.Write(f.output);
        f.End(5, full, 1);
        f.processes[5]->suspendable = false;  // it has exited
        EXPECT_TRUE(f.run.Pause(f.now));
        f.Tick();
        f.Tick();
        EXPECT_TRUE(f.run.Running());
        EXPECT_EQ(f.processes.size(), 6u);
        EXPECT_TRUE(std::filesystem::exists(job::PathFromUtf8(f.output)));
        if (resume) {
            f.run.Resume(f.now);
            f.Tick();
            ASSERT_EQ(f.processes.size(), 7u);
            EXPECT_TRUE(f.OwnFilesLeft().empty());
            f.run.Close();
        } else {
            f.run.Stop();
            f.Tick();
            EXPECT_FALSE(f.run.Running());
            EXPECT_EQ(f.run.LatestOutcome(), JobOutcome::Stopped);
            EXPECT_EQ(f.run.Queue().Files().at(0).outcome, job::FileOutcome::Stopped);
            EXPECT_NE(f.log.Text().find("Conversion stopped."), std::string::npos);
            EXPECT_EQ(f.processes.size(), 6u);
            EXPECT_TRUE(f.OwnFilesLeft().empty());
        }
        EXPECT_FALSE(std::filesystem::exists(job::PathFromUtf8(f.output))) << resume;
    }

    // Any other failure of a part is the file's: nothing is converted again.
    PartsFixture f;
    f.End(2, "Error while decoding stream #0:0: Invalid data found when processing input\n", 1);
    f.Tick();
    f.Tick();
    EXPECT_FALSE(f.run.Running());
    EXPECT_EQ(f.processes.size(), 5u);
    EXPECT_EQ(f.run.LatestOutcome(), JobOutcome::Failed);
    EXPECT_EQ(f.log.Text().find("converted as one"), std::string::npos);
}

// Stop, or Pause and then Stop, at every stage of a file in parts, also in the instant after a
// converter has exited and before a tick has seen it: the file ends stopped with nothing of it
// left, or, once the join's converter has exited, written and reported as such. Never written
// with nothing there.
TEST(PartedRun, StopAtEveryStage) {
    enum class Stage {
        PartsRun,
        PartsExitedUnseen,    // every part and the sound exited, no tick since
        PartsEndedSoundRuns,  // the video parts seen ended, the sound still runs
        SoundExitedUnseen,    // then the sound exited, no tick since
        JoinRuns,
        JoinExitedUnseen,  // the join wrote the file and exited, no tick since
        CheckRuns,         // the finished file is being listed
    };
    struct Case {
        const char* what;
        Stage stage;
        bool written;  // else stopped
    } cases[] = {
        {"the parts run", Stage::PartsRun, false},
        {"every part exited, unseen", Stage::PartsExitedUnseen, false},
        {"the sound runs after the parts", Stage::PartsEndedSoundRuns, false},
        {"the sound exited, unseen", Stage::SoundExitedUnseen, false},
        {"the join runs", Stage::JoinRuns, false},
        {"the join exited, unseen", Stage::JoinExitedUnseen, true},
        {"the finished file is checked", Stage::CheckRuns, true},
    };
    for (const Case& c : cases) {
        for (const bool pause_first : {false, true}) {
            const std::string what = std::string(c.what) + (pause_first ? ", paused first" : "");
            PartsFixture f;
            ASSERT_TRUE(f.run.InParts()) << what;
            const auto end_video_parts = [&f] {
                for (int part = 1; part <= 3; ++part) {
                    f.Write(f.PartPath(part));
                    f.End(std::size_t(part), f.Progress("00:00:15.00"), 0);
                }
            };
            const auto end_sound = [&f] {
                f.Write(f.OwnPath("sound.avi"));
                f.End(4, f.Progress("00:00:45.00"), 0);
            };
            const auto join = [&f] {
                f.Tick();
                f.Tick();
                ASSERT_EQ(f.processes.size(), 6u);
            };
            switch (c.stage) {
                case Stage::PartsRun:
                    break;
                case Stage::PartsExitedUnseen:
                    end_video_parts();
                    end_sound();
                    break;
                case Stage::PartsEndedSoundRuns:
                    end_video_parts();
                    f.Tick();
                    break;
                case Stage::SoundExitedUnseen:
                    end_video_parts();
                    f.Tick();
                    end_sound();
                    break;
                case Stage::JoinRuns:
                    end_video_parts();
                    end_sound();
                    join();
                    break;
                case Stage::JoinExitedUnseen:
                case Stage::CheckRuns:
                    end_video_parts();
                    end_sound();
                    join();
                    f.Write(f.output);
                    f.End(5, "size= 1000kB time=00:00:45.00 bitrate= 200kbits/s\n", 0);
                    if (c.stage == Stage::CheckRuns) {
                        f.Tick();
                        ASSERT_EQ(f.processes.size(), 7u) << what;
                    }
                    break;
            }
            if (pause_first) {
                // As the system says: a converter that has exited cannot be suspended.
                for (const auto& process : f.processes) {
                    process->suspendable = process->running;
                }
                EXPECT_TRUE(f.run.Pause(f.now)) << what;
                f.Tick();
                f.Tick();
                EXPECT_TRUE(f.run.Paused()) << what;
                EXPECT_EQ(f.log.Text().find("could not be paused"), std::string::npos)
                    << what << "\n"
                    << f.log.Text();
            }
            f.run.Stop();
            for (int tick = 0; tick < 10 && f.run.Running(); ++tick) {
                // A check that was under way answers as a finished file's listing does.
                if (f.processes.size() == 7u && f.processes[6]->running) {
                    f.End(6, XvidProbe("00:00:45.00"), 1);
                }
                f.Tick();
            }
            EXPECT_FALSE(f.run.Running()) << what;
            const std::string text = f.log.Text();
            const job::FileOutcome outcome = f.run.Queue().Files().at(0).outcome;
            if (c.written) {
                EXPECT_EQ(f.run.LatestOutcome(), JobOutcome::Written) << what;
                EXPECT_EQ(outcome, job::FileOutcome::Written) << what;
                EXPECT_TRUE(std::filesystem::exists(job::PathFromUtf8(f.output))) << what;
                EXPECT_NE(text.find("Output file: "), std::string::npos) << what << "\n" << text;
                EXPECT_EQ(text.find("Conversion stopped."), std::string::npos) << what;
            } else {
                EXPECT_EQ(f.run.LatestOutcome(), JobOutcome::Stopped) << what;
                EXPECT_EQ(outcome, job::FileOutcome::Stopped) << what;
                EXPECT_FALSE(std::filesystem::exists(job::PathFromUtf8(f.output))) << what;
                EXPECT_EQ(text.find("Output file: "), std::string::npos) << what << "\n" << text;
                EXPECT_NE(text.find("Conversion stopped."), std::string::npos) << what << "\n"
                                                                               << text;
            }
            EXPECT_TRUE(f.OwnFilesLeft().empty()) << what;
            for (const auto& process : f.processes) {
                EXPECT_FALSE(process->running) << what;
            }
        }
    }
}

// A 90-second film in parts of about 15 s, three at a time: six parts, the sound beside them.
struct RoundsFixture : PartsFixture {
    RoundsFixture() : PartsFixture("00:01:30.00", false, 15) {}

    // Where the part's converter cuts: half a frame before its range.
    static std::string Cut(int number) {
        if (number == 1) {
            return "trim=end=14.980000,";
        }
        return "trim=start=" + std::to_string(15 * (number - 1) - 1) + ".980000";
    }
    // The part's converter, once it has started.
    std::optional<std::size_t> PartProcess(int number) const {
        for (std::size_t i = 0; i < processes.size(); ++i) {
            if (Joined(processes[i]->started.at(0).arguments).find(Cut(number)) !=
                std::string::npos) {
                return i;
            }
        }
        return std::nullopt;
    }
    // The parts whose converters have started, in the order they started.
    std::vector<int> Started() const {
        std::vector<std::pair<std::size_t, int>> started;
        for (int number = 1; number <= 6; ++number) {
            if (const std::optional<std::size_t> process = PartProcess(number)) {
                started.emplace_back(*process, number);
            }
        }
        std::sort(started.begin(), started.end());
        std::vector<int> numbers;
        for (const auto& [process, number] : started) {
            numbers.push_back(number);
        }
        return numbers;
    }
    std::size_t Running() const {
        return std::size_t(std::count_if(processes.begin(), processes.end(),
                                         [](const auto& process) { return process->running; }));
    }
    void EndPart(int number, const std::string& time = "00:00:15.00") {
        Write(PartPath(number));
        End(*PartProcess(number), Progress(time), 0);
    }
    void EndSound() {
        Write(OwnPath("sound.avi"));
        End(4, Progress("00:01:30.00"), 0);  // started after the first parts
    }
    // Written and listed by the converter at process, the join or the whole file.
    void EndLast(std::size_t process) {
        Write(output);
        End(process, "size= 1000kB time=00:01:30.00 bitrate= 200kbits/s\n", 0);
        Tick();
        ASSERT_EQ(processes.size(), process + 2);
        End(process + 1, XvidProbe("00:01:30.00"), 1);
        Tick();
        Tick();
    }
};

// More parts than run at once: the width of them at a time, in order, each ending whole
// starting the next, a paused file none; ended parts count whole on the bar, running ones
// their share, the rest nothing; each part's section comes when it has started, in order.
TEST(PartedRun, TheWidthOfThePartsAtATimeInOrder) {
    RoundsFixture f;
    ASSERT_TRUE(f.run.InParts());
    ASSERT_EQ(f.processes.size(), 5u);  // the listing, three parts, the sound
    EXPECT_EQ(f.Started(), (std::vector<int>{1, 2, 3}));
    EXPECT_NE(Joined(f.processes[4]->started[0].arguments).find("-vn "), std::string::npos);
    EXPECT_EQ(f.Running(), 4u);
    EXPECT_EQ(f.OwnFilesLeft().size(), 9u);  // the folder, the list, six parts, the sound
    EXPECT_NEAR(f.run.Fraction().value_or(-1), 0, 1e-9);
    EXPECT_FALSE(f.run.LookSoon());
    EXPECT_NE(f.log.Text().find("Part 1 of 6: 0:00 to 0:15"), std::string::npos) << f.log.Text();

    const double part = (1 - job::PartedConversion::kJoinWeight - 0.02) / 6;  // of the bar
    f.End(*f.PartProcess(3), f.Progress("00:00:07.50"), -1);
    f.EndPart(2);
    f.Tick();
    EXPECT_EQ(f.Started(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(f.Running(), 4u);
    EXPECT_NEAR(f.run.Fraction().value_or(-1), 1.5 * part, 1e-6);
    EXPECT_FALSE(f.run.LookSoon());  // the next parts wait for the tick
    f.EndPart(1);
    f.Tick();
    EXPECT_EQ(f.Started(), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(f.log.Text().find("Part 4 of 6"), std::string::npos);  // after part 3's section

    // Part 3 exits as the file is paused: part 6 waits until it is resumed.
    f.EndPart(3);
    for (const auto& process : f.processes) {
        process->suspendable = process->running;
    }
    EXPECT_TRUE(f.run.Pause(f.now));
    for (int tick = 0; tick < 3; ++tick) {
        f.Tick();
    }
    EXPECT_EQ(f.Started(), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_NEAR(f.run.Fraction().value_or(-1), 3 * part, 1e-6);
    const std::string paused = f.log.Text();
    EXPECT_NE(paused.find("Part 4 of 6: 0:45 to 1:00"), std::string::npos) << paused;
    EXPECT_EQ(paused.find("Part 6 of 6"), std::string::npos) << paused;
    f.run.Resume(f.now);
    f.Tick();
    EXPECT_EQ(f.Started(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(f.processes.size(), 8u);
    EXPECT_EQ(f.Running(), 4u);  // parts 4 to 6 and the sound

    f.EndPart(6);
    f.EndPart(5);
    f.EndSound();
    f.Tick();
    EXPECT_TRUE(f.run.LookSoon());      // the last parts: the join follows within moments
    EXPECT_EQ(f.processes.size(), 8u);  // part 4 still runs
    f.EndPart(4);
    f.Tick();
    f.Tick();
    ASSERT_EQ(f.processes.size(), 9u);
    EXPECT_NE(Joined(f.processes[8]->started[0].arguments).find("-f concat"), std::string::npos);
    std::string listed;
    {
        std::ifstream list(f.OwnPath("list.txt"));
        listed.assign(std::istreambuf_iterator<char>(list), std::istreambuf_iterator<char>());
    }
    std::size_t files = 0;
    for (std::size_t at = listed.find("\nfile '"); at != std::string::npos;
         at = listed.find("\nfile '", at + 1)) {
        ++files;
    }
    EXPECT_EQ(files, 6u) << listed;
    f.EndLast(8);
    EXPECT_FALSE(f.run.Running());
    EXPECT_EQ(f.run.LatestOutcome(), JobOutcome::Written);
    EXPECT_TRUE(f.OwnFilesLeft().empty());
    const std::string text = f.log.Text();
    std::size_t at = 0;
    for (const std::string line :
         {"Part 1 of 6: 0:00 to 0:15", "Part 2 of 6", "Part 3 of 6", "Part 4 of 6",
          "Conversion "
          "resumed.",
          "Part 5 of 6", "Part 6 of 6: 1:15 to 1:30", "Sound", "Joining the parts",
          "Output file: "}) {
        const std::size_t next = text.find(line, at);
        ASSERT_NE(next, std::string::npos) << line << " in\n" << text;
        at = next;
    }
}

// Stop, Pause and Stop, or the session's end, while parts wait for their turn: nothing more
// starts, and nothing of the file is kept but, at the session's end, the parts that ended.
TEST(PartedRun, PartsNotStartedStayNotStarted) {
    enum class End { Stop, PauseThenStop, PartExitedPausedThenStop, Leave };
    for (const End end :
         {End::Stop, End::PauseThenStop, End::PartExitedPausedThenStop, End::Leave}) {
        const int what = int(end);
        RoundsFixture f;
        f.EndPart(1);
        f.Tick();
        ASSERT_EQ(f.Started(), (std::vector<int>{1, 2, 3, 4})) << what;
        f.Write(f.PartPath(4));  // half written
        if (end == End::PartExitedPausedThenStop) {
            f.EndPart(2);
        }
        if (end != End::Stop && end != End::Leave) {
            for (const auto& process : f.processes) {
                process->suspendable = process->running;
            }
            EXPECT_TRUE(f.run.Pause(f.now)) << what;
            f.Tick();
            f.Tick();
        }
        if (end == End::Leave) {
            f.run.Leave();
            // A tick before the program has ended starts nothing and removes nothing.
            f.Tick();
            f.Tick();
        } else {
            f.run.Stop();
            for (int tick = 0; tick < 10 && f.run.Running(); ++tick) {
                f.Tick();
            }
            EXPECT_FALSE(f.run.Running()) << what;
        }
        EXPECT_EQ(f.processes.size(), 6u) << what;  // the listing, four parts, the sound
        for (const auto& process : f.processes) {
            EXPECT_FALSE(process->running) << what;
        }
        EXPECT_FALSE(job::EntryExists(f.PartPath(4))) << what;
        EXPECT_EQ(job::EntryExists(f.PartPath(1)), end == End::Leave) << what;
        if (end == End::Leave) {
            continue;
        }
        EXPECT_EQ(f.run.LatestOutcome(), JobOutcome::Stopped) << what;
        EXPECT_TRUE(f.OwnFilesLeft().empty()) << what;
        EXPECT_FALSE(job::EntryExists(f.output)) << what;
        const std::string text = f.log.Text();
        const std::size_t stopped = text.find("Conversion stopped.");
        ASSERT_NE(stopped, std::string::npos) << what << "\n" << text;
        EXPECT_EQ(text.find("Conversion stopped.", stopped + 1), std::string::npos) << text;
        EXPECT_EQ(text.find("Part 5 of 6"), std::string::npos) << text;
    }
}

// A part short of its range, or one that finds the disk full, leaves the file to one
// converter at once: the parts running end, those not started never start.
TEST(PartedRun, OneConverterAfterAPartLeavesTheRestNotStarted) {
    const std::string full =
        "[matroska @ 0x1] av_interleaved_write_frame(): No space left on device\n"
        "Conversion failed!\n";
    struct Case {
        const char* what;
        int part;        // the part that ends so
        bool after;      // after part 1 has ended and part 4 started
        bool disk_full;  // else short of its range
        const char* line;
    } cases[] = {
        {"the first part short", 1, false, false, "The parts do not meet exactly"},
        {"a part started later short", 4, true, false, "The parts do not meet exactly"},
        {"a part finds the disk full", 2, false, true, "The disk has no room for the parts"},
        {"a later part finds it full", 4, true, true, "The disk has no room for the parts"},
    };
    for (const Case& c : cases) {
        RoundsFixture f;
        if (c.after) {
            f.EndPart(1);
            f.Tick();
            ASSERT_EQ(f.Started(), (std::vector<int>{1, 2, 3, 4})) << c.what;
        }
        const std::size_t part = *f.PartProcess(c.part);
        if (c.disk_full) {
            f.End(part, full, 1);
        } else {
            f.EndPart(c.part, "00:00:09.12");
        }
        f.Tick();
        f.Tick();
        const std::size_t whole = c.after ? 6 : 5;
        ASSERT_EQ(f.processes.size(), whole + 1) << c.what;
        EXPECT_EQ(f.Started(), (c.after ? std::vector<int>{1, 2, 3, 4} : std::vector<int>{1, 2, 3}))
            << c.what;
        EXPECT_EQ(f.Running(), 1u) << c.what;
        EXPECT_TRUE(f.OwnFilesLeft().empty()) << c.what;
        const std::string command = Joined(f.processes[whole]->started[0].arguments);
        EXPECT_EQ(command.find("-copyts"), std::string::npos) << command;
        EXPECT_NEAR(f.run.Fraction().value_or(-1), 0, 1e-9) << c.what;  // the bar starts again
        f.EndLast(whole);
        EXPECT_FALSE(f.run.Running()) << c.what;
        EXPECT_EQ(f.run.LatestOutcome(), JobOutcome::Written) << c.what;
        EXPECT_EQ(f.processes.size(), whole + 2) << c.what;
        const std::string text = f.log.Text();
        EXPECT_NE(text.find(c.line), std::string::npos) << text;
        EXPECT_NE(text.find("Output file: "), std::string::npos) << text;
        EXPECT_EQ(text.find("Part 5 of 6"), std::string::npos) << text;
    }
}

}  // namespace

// While the parts run, the instance's record names each of them, the list and the reserved
// output as the very files made; once the parts are removed it names none of them, and once
// the run has let the output go, nothing.
TEST(PartedRun, TheRecordNamesTheFilesWhileTheyAreThere) {
    if (RunsUnderWine()) {
        GTEST_SKIP() << "Wine keeps no time a file was made";
    }
    TempFolder state;
    job::BeginRunRecord(state.Folder() + "quarvel");
    ASSERT_NE(job::ProcessRecord(), nullptr);
    {
        PartsFixture f;
        ASSERT_TRUE(f.run.InParts());
        const std::vector<job::RecordedFile> files = job::ProcessRecord()->Files();
        // Their folder, the list, three parts, the sound, the output.
        ASSERT_EQ(files.size(), 7u);
        std::size_t outputs = 0;
        std::size_t folders = 0;
        for (const job::RecordedFile& file : files) {
            ASSERT_TRUE(file.made) << file.path;
            const bool folder = file.kind == job::MadeKind::Folder;
            folders += folder;
            const std::optional<job::EntryStamp> now =
                folder ? job::FolderStampOf(file.path) : job::EntryStampOf(file.path);
            ASSERT_TRUE(now) << file.path;
            EXPECT_TRUE(job::StillWhatTheRunMade(file, *now)) << file.path;
            outputs += file.kind == job::MadeKind::Output;
            EXPECT_EQ(file.kind == job::MadeKind::Output, file.path == f.output) << file.path;
        }
        EXPECT_EQ(outputs, 1u);
        EXPECT_EQ(folders, 1u);
        f.run.Stop();
        f.Tick();
        f.Tick();
        EXPECT_TRUE(f.OwnFilesLeft().empty());
        for (const job::RecordedFile& file : job::ProcessRecord()->Files()) {
            EXPECT_EQ(file.path, f.output);
        }
    }
    EXPECT_TRUE(job::ProcessRecord()->Files().empty());
    job::EndRunRecord();
}

// The session ends while the parts run: the part that has ended, its folder, the list and the
// empty reserved output stay, named in the record that outlives the window; the running
// part's file goes. The user's Close removes every one, and the record with them.
TEST(PartedRun, TheSessionsEndLeavesTheEndedPartsForTheNextStart) {
    if (RunsUnderWine()) {
        GTEST_SKIP() << "Wine keeps no time a file was made";
    }
    for (const bool leave : {true, false}) {
        TempFolder state;
        const std::string states = state.Folder() + "quarvel";
        job::BeginRunRecord(states);
        ASSERT_NE(job::ProcessRecord(), nullptr);
        const std::string record = job::ProcessRecord()->Path();
        std::vector<std::string> kept;
        {
            PartsFixture f;
            ASSERT_TRUE(f.run.InParts());
            f.Write(f.PartPath(1));
            f.End(1, f.Progress("00:00:15.00"), 0);
            f.Tick();
            const std::string running = f.PartPath(2);
            f.Write(running);  // half written
            leave ? f.run.Leave() : f.run.Close();
            EXPECT_FALSE(job::EntryExists(running)) << leave;
            kept = {f.PartPath(1), f.OwnPath("list.txt"), f.output};
            for (const std::string& path : kept) {
                EXPECT_EQ(job::EntryExists(path), leave) << path;
            }
            // The run goes, as at the program's end, while the folder stays: nothing more is
            // removed or forgotten.
            std::destroy_at(&f.run);
            std::construct_at(&f.run);
            for (const std::string& path : kept) {
                EXPECT_EQ(job::EntryExists(path), leave) << path;
            }
            job::EndRunRecord();
            EXPECT_EQ(job::EntryExists(record), leave);
            if (leave) {
                std::ifstream in(job::PathFromUtf8(record), std::ios::binary);
                const std::optional<std::vector<job::RecordedFile>> files =
                    job::ReadRecordText(std::string(std::istreambuf_iterator<char>(in),
                                                    std::istreambuf_iterator<char>()));
                ASSERT_TRUE(files);
                for (const std::string& path : kept) {
                    EXPECT_TRUE(std::any_of(files->begin(), files->end(),
                                            [&](const job::RecordedFile& file) {
                                                return file.path == path && file.made;
                                            }))
                        << path;
                }
                // What the next start does with it today: the run's files go, nothing else.
                job::BeginRunRecord(states);
                job::EndRunRecord();
            }
            for (const std::string& path : kept) {
                EXPECT_FALSE(job::EntryExists(path)) << path;
            }
        }
        EXPECT_TRUE(std::filesystem::is_empty(job::PathFromUtf8(states)));
    }
}

namespace {

// What the probe counts of a part of the given seconds and packets at 25 frames a second.
std::string PartCount(const std::string& duration, long long packets) {
    job::MediaInfo part = job::ParseMediaListing(XvidListing(duration, "matroska,webm", false));
    part.streams[0].packets = packets;
    return ProbeJson(part);
}

// A film in parts whose first part had ended when the window was killed (its session's end:
// the part still running goes, the journal stays), and the next start's look at what it left.
struct Interrupted {
    TempFolder state;
    std::string states = state.Folder() + "quarvel";
    std::unique_ptr<PartsFixture> f;
    std::unique_ptr<job::InterruptedRun> taken;

    Interrupted() {
        job::BeginRunRecord(states);
        f = std::make_unique<PartsFixture>("00:00:45.00", false, job::kPartLength, true);
        EXPECT_TRUE(f->run.InParts());
        f->Write(f->PartPath(1));
        f->End(1, f->Progress("00:00:15.00"), 0);
        f->Tick();
        f->Write(f->PartPath(2));  // half written
        f->run.Leave();
        std::destroy_at(&f->run);
        std::construct_at(&f->run);
        job::EndRunRecord();
        job::BeginRunRecord(states);  // the next start
        taken = job::TakeInterruptedRun(states);
    }
    ~Interrupted() { job::EndRunRecord(); }
};

// The queue of one that goes on from it, as the window's Continue starts it; width: the parts
// it would make of the file now.
struct GoingOn {
    const PartsFixture& was;
    std::vector<std::shared_ptr<FakeConverterState>> processes;
    job::IncrementalLog log;
    job::Run run;
    job::ConversionJob::Clock::time_point now{};

    GoingOn(const PartsFixture& before, const std::vector<job::ResumeStep>& plan, std::size_t width)
        : was(before), run(MakeRun(width)) {
        run.GoOnFrom(plan);
        run.Start(now);
        Tick();
        End(0, XvidProbe("00:00:45.00"), 1);  // the input's listing
        Tick();
    }
    job::Run MakeRun(std::size_t width) {
        job::ConversionRequest request = was.request;
        request.parts_width = width;
        auto make_job = [this] {
            return std::make_unique<job::ConversionJob>([this] {
                processes.push_back(std::make_shared<FakeConverterState>());
                return std::make_unique<FakeConverterProcess>(processes.back());
            });
        };
        return job::Run(std::vector<std::string>{request.input}, request, 1, make_job,
                        [this](const job::QueueLog::Entry& entry) {
                            entry.own_line ? log.AddLine(entry.text) : log.Clean(entry.text);
                        });
    }
    void Tick() {
        now += std::chrono::milliseconds(100);
        run.Tick(now);
    }
    void End(std::size_t process, const std::string& text, int code) {
        processes.at(process)->waiting += text;
        processes[process]->running = false;
        processes[process]->exit = {code, 0};
    }
    std::string Arguments(std::size_t process) const {
        return Joined(processes.at(process)->started.at(0).arguments);
    }
};

}  // namespace

// Each part whose converter reached its range is flushed and noted in the journal with the
// plan; the next start keeps it, checks it by counting its packets, converts only the parts
// that are missing with the interrupted run's own ranges (the width is another now), and
// joins them. A part cut short since it was noted is converted again.
TEST(FilmResume, ContinueConvertsOnlyThePartsThatAreMissing) {
    if (RunsUnderWine()) {
        GTEST_SKIP() << "Wine keeps no time a file was made";
    }
    for (const bool whole : {true, false}) {
        SCOPED_TRACE(whole ? "kept part whole" : "kept part cut short");
        Interrupted was;
        ASSERT_TRUE(was.taken);
        const std::string asked = job::InterruptedText(was.taken->record.journal);
        EXPECT_TRUE(asked.ends_with(": 0 converted; in.avi 1 of 3 parts")) << asked;
        const job::JournalFile& noted = was.taken->record.journal.files.at(0);
        ASSERT_TRUE(noted.parts);
        EXPECT_EQ(noted.parts->rate, 25);
        ASSERT_EQ(noted.parts->ranges.size(), 3u);
        EXPECT_EQ(noted.parts->ranges[1], std::make_pair(375LL, std::optional<long long>(750)));
        ASSERT_EQ(noted.parts->ended.size(), 1u);
        const job::EndedPart& ended = noted.parts->ended[0];
        EXPECT_EQ(ended.index, 0u);
        EXPECT_EQ(ended.path, was.f->PartPath(1));
        EXPECT_EQ(ended.frames, 375);
        EXPECT_EQ(ended.seconds, 15);
        EXPECT_EQ(job::EntryStampOf(ended.path), ended.made);
        EXPECT_FALSE(job::EntryExists(was.f->PartPath(2)));

        std::vector<job::ResumeStep> plan = job::PlanResume(was.taken->record);
        ASSERT_EQ(plan.size(), 1u);
        ASSERT_TRUE(plan[0].parts);
        EXPECT_TRUE(plan[0].why.empty()) << plan[0].why;
        job::KeepResumedParts(*was.taken, plan);
        job::RemoveInterruptedFiles(*was.taken);
        ASSERT_TRUE(job::EntryExists(ended.path));
        EXPECT_FALSE(job::EntryExists(was.f->OwnPath("list.txt")));
        EXPECT_FALSE(job::EntryExists(was.f->output));  // the empty reserved output

        GoingOn on(*was.f, plan, 2);
        job::RemoveInterrupted(*was.taken);  // once the queue going on holds the parts
        ASSERT_TRUE(job::EntryExists(ended.path));
        ASSERT_TRUE(on.run.InParts());
        // The kept part counted; the two missing converted, and the sound.
        ASSERT_EQ(on.processes.size(), 5u);
        EXPECT_NE(on.Arguments(1).find("-count_packets -select_streams v:0 -show_entries "),
                  std::string::npos)
            << on.Arguments(1);
        EXPECT_NE(on.Arguments(1).find("channels,nb_read_packets:stream_tags"), std::string::npos)
            << on.Arguments(1);
        EXPECT_NE(on.processes[1]->started[0].command_line.find(
                      "-count_packets -select_streams v:0 -show_entries format="),
                  std::string::npos)
            << on.processes[1]->started[0].command_line;
        EXPECT_EQ(on.Arguments(1).find("-copyts"), std::string::npos);
        for (std::size_t part : {2u, 3u}) {
            EXPECT_NE(on.Arguments(part).find("-copyts"), std::string::npos) << on.Arguments(part);
        }
        on.End(1, PartCount("00:00:15.00", whole ? 375 : 300), 0);
        on.Tick();
        if (whole) {
            // The kept part counts as done, and the time left is that of the work left: the
            // three converters half way through what is left, after as long again.
            const double kept = on.run.Fraction().value_or(0);
            EXPECT_GT(kept, 0.3);
            EXPECT_LT(kept, 0.34);
            for (std::size_t part : {2u, 3u}) {
                on.processes[part]->waiting += was.f->Progress("00:00:07.50");
            }
            on.processes[4]->waiting += was.f->Progress("00:00:22.50");
            on.now += std::chrono::seconds(4);
            on.Tick();
            const double seconds = on.run.Seconds(on.now);
            const std::optional<double> left = on.run.TimeLeft(on.now);
            ASSERT_TRUE(left);
            EXPECT_NEAR(*left, seconds, 0.3 * seconds);
        }
        if (!whole) {
            ASSERT_EQ(on.processes.size(), 6u);  // the cut-short part converted again
            EXPECT_NE(on.Arguments(5).find("-copyts"), std::string::npos);
        }
        const std::string new_folder =
            on.was.folder.Folder() + std::string(job::kPartsPrefix) + "2/";
        for (int part = whole ? 2 : 1; part <= 3; ++part) {
            std::ofstream(new_folder + "part-" + std::to_string(part) + ".mkv") << "data";
        }
        std::ofstream(new_folder + "sound.avi") << "data";
        on.End(2, was.f->Progress("00:00:15.00"), 0);
        on.End(3, was.f->Progress("00:00:15.00"), 0);
        on.End(4, was.f->Progress("00:00:45.00"), 0);
        if (!whole) {
            on.End(5, was.f->Progress("00:00:15.00"), 0);
        }
        on.Tick();
        on.Tick();
        const std::size_t join = whole ? 5 : 6;
        ASSERT_EQ(on.processes.size(), join + 1);
        EXPECT_TRUE(on.Arguments(join).starts_with("-hide_banner -y -f concat"))
            << on.Arguments(join);
#ifndef _WIN32
        // The list names the kept part itself, or the one converted now in its place.
        const std::vector<int>& handed = on.processes[join]->started[0].descriptors;
        std::stringstream listed;
        {
            std::ifstream list(new_folder + "list.txt");
            listed << list.rdbuf();
        }
        const std::string named = "ffconcat version 1.0\nfile 'file:/proc/self/fd/";
        ASSERT_TRUE(listed.str().starts_with(named)) << listed.str();
        const std::size_t first = std::stoul(listed.str().substr(named.size()));
        ASSERT_LT(first - 3, handed.size());
        EXPECT_EQ(Resolved(handed[first - 3]), whole ? ended.path : new_folder + "part-1.mkv");
        EXPECT_NE(listed.str().find("'\ninpoint 0\nduration 15\nfile"), std::string::npos)
            << listed.str();
#endif
        std::ofstream(on.was.output, std::ios::binary) << "joined";
        on.End(join, "size= 1000kB time=00:00:45.00 bitrate= 200kbits/s\n", 0);
        on.Tick();
        ASSERT_EQ(on.processes.size(), join + 2);  // the finished file listed
        on.End(join + 1, XvidProbe("00:00:45.00"), 1);
        on.Tick();
        on.Tick();
        EXPECT_FALSE(on.run.Running());
        EXPECT_EQ(on.run.Queue().Files()[0].outcome, job::FileOutcome::Written);
        EXPECT_TRUE(on.was.OwnFilesLeft().empty());  // the kept part and its folder too
        const std::string text = on.log.Text();
        EXPECT_NE(text.find(whole ? "Parts kept from the interrupted run: 1 of 3."
                                  : "Parts kept from the interrupted run: 0 of 3."),
                  std::string::npos)
            << text;
        EXPECT_EQ(text.find("Part 1 of 3") != std::string::npos, !whole) << text;
        EXPECT_EQ(text.find("This part of the interrupted run is not whole") != std::string::npos,
                  !whole)
            << text;
        EXPECT_NE(text.find("Part 2 of 3: 0:15 to 0:30"), std::string::npos) << text;
        EXPECT_EQ(text.find("do not fit the file now"), std::string::npos) << text;
        EXPECT_NE(text.find("1 of 1 files converted"), std::string::npos) << text;
    }
}

// What the next start cannot trust starts the file over, with a line saying why, and the parts
// go with the rest of the run's files: an input replaced by another of the same size and time,
// a parts' folder that is gone, a kept part changed since it was noted.
TEST(FilmResume, WhatCannotBeTrustedStartsOver) {
    if (RunsUnderWine()) {
        GTEST_SKIP() << "Wine keeps no time a file was made";
    }
    struct Case {
        const char* name;
        std::function<void(const PartsFixture&)> change;
        const char* why;  // empty: the part alone is converted again
    };
    const Case cases[] = {
        {"input replaced",
         [](const PartsFixture& f) {
             const std::filesystem::path input = job::PathFromUtf8(f.request.input);
             const auto written = std::filesystem::last_write_time(input);
             std::filesystem::remove(input);
             std::ofstream(input, std::ios::binary) << std::string(100, 'x');
             std::filesystem::last_write_time(input, written);
         },
         "The input changed since its parts were converted: it starts over."},
        {"parts' folder gone",
         [](const PartsFixture& f) {
             std::filesystem::remove_all(job::PathFromUtf8(f.OwnPath("")));
         },
         "The parts of the interrupted run are gone or were changed: the file is converted "
         "from the start."},
        {"parts' folder replaced",
         [](const PartsFixture& f) {
             const std::filesystem::path folder = job::PathFromUtf8(f.OwnPath("")).parent_path();
             std::filesystem::rename(folder, folder.string() + "old");
             std::filesystem::create_directory(folder);
             std::filesystem::copy_file(folder.string() + "old/part-1.mkv", folder / "part-1.mkv");
         },
         "The parts of the interrupted run are gone or were changed: the file is converted "
         "from the start."},
        {"kept part written since",
         [](const PartsFixture& f) { std::ofstream(f.PartPath(1), std::ios::app) << "more"; }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Interrupted was;
        ASSERT_TRUE(was.taken);
        c.change(*was.f);
        const std::vector<job::ResumeStep> plan = job::PlanResume(was.taken->record);
        ASSERT_EQ(plan.size(), 1u);
        EXPECT_EQ(plan[0].why, c.why);
        EXPECT_FALSE(plan[0].kept);
        if (*c.why) {
            EXPECT_FALSE(plan[0].parts);
        } else {
            ASSERT_TRUE(plan[0].parts);
            EXPECT_TRUE(plan[0].parts->parts.ended.empty());  // converted again, not trusted
        }
        job::KeepResumedParts(*was.taken, plan);
        job::RemoveInterrupted(*was.taken);
        // Only the run's own files went: a copy put in its place is somebody else's.
        EXPECT_EQ(job::EntryExists(was.f->PartPath(1)),
                  std::string(c.name) == "parts' folder replaced");
    }
}

// A file converted alone keeps a journal as a queue of one does while it runs: gone when it
// ends for good (done or stopped), kept when the session ends.
TEST(FilmResume, OneFilesJournalWhileItRuns) {
    enum class End { Done, Stop, Leave };
    for (const End end : {End::Done, End::Stop, End::Leave}) {
        SCOPED_TRACE(int(end));
        TempFolder state;
        const std::string states = state.Folder() + "quarvel";
        job::BeginRunRecord(states);
        {
            PartsFixture f("00:00:10.00", false, job::kPartLength,
                           true);  // too short for parts: one converter
            EXPECT_FALSE(f.run.InParts());
            const job::Journal& noted = job::ProcessRecord()->Work();
            ASSERT_TRUE(noted.request);
            EXPECT_EQ(noted.request->format_index, 0);
            ASSERT_EQ(noted.files.size(), 1u);
            EXPECT_EQ(noted.files[0].input, f.request.input);
            EXPECT_EQ(noted.files[0].identity, job::IdentityOf(f.request.input));
            if (end == End::Leave) {
                f.run.Leave();
                std::destroy_at(&f.run);
                std::construct_at(&f.run);
            } else {
                if (end == End::Stop) {
                    f.run.Stop();
                } else {
                    f.Write(f.output);
                }
                f.End(1, f.Progress("00:00:10.00"), 0);
                f.Tick();
                if (end == End::Done) {
                    ASSERT_EQ(f.processes.size(), 3u);
                    f.End(2, XvidProbe("00:00:10.00"), 1);
                }
                f.Tick();
                f.Tick();
                EXPECT_FALSE(f.run.Running());
                EXPECT_FALSE(job::ProcessRecord()->Work().request);
            }
        }
        job::EndRunRecord();
        std::unique_ptr<job::InterruptedRun> taken = job::TakeInterruptedRun(states);
        EXPECT_EQ(taken != nullptr, end == End::Leave);
        if (taken) {
            EXPECT_EQ(job::InterruptedText(taken->record.journal).find("1 files to AVI"), 0u);
            job::RemoveInterrupted(*taken);
        }
    }
}

// Killed again while going on: the next start keeps the part kept the first time and the one
// that ended since, each in the folder it was made in; Discard then removes both and their
// folders.
TEST(FilmResume, GoingOnTwiceKeepsThePartsOfBoth) {
    if (RunsUnderWine()) {
        GTEST_SKIP() << "Wine keeps no time a file was made";
    }
    Interrupted was;
    ASSERT_TRUE(was.taken);
    const std::vector<job::ResumeStep> plan = job::PlanResume(was.taken->record);
    ASSERT_TRUE(plan.at(0).parts);
    job::KeepResumedParts(*was.taken, plan);
    job::RemoveInterruptedFiles(*was.taken);
    GoingOn on(*was.f, plan, 3);
    job::RemoveInterrupted(*was.taken);
    on.End(1, PartCount("00:00:15.00", 375), 0);
    on.Tick();
    const std::string second = was.f->folder.Folder() + std::string(job::kPartsPrefix) + "2/";
    std::ofstream(second + "part-2.mkv") << "data";
    on.End(2, was.f->Progress("00:00:15.00"), 0);
    on.Tick();
    on.run.Leave();
    std::destroy_at(&on.run);
    std::construct_at(&on.run);
    job::EndRunRecord();
    job::BeginRunRecord(was.states);
    std::unique_ptr<job::InterruptedRun> again = job::TakeInterruptedRun(was.states);
    ASSERT_TRUE(again);
    const std::vector<job::ResumeStep> next = job::PlanResume(again->record);
    ASSERT_TRUE(next.at(0).parts) << next[0].why;
    const std::vector<job::EndedPart>& ended = next[0].parts->parts.ended;
    ASSERT_EQ(ended.size(), 2u);
    EXPECT_EQ(ended[0].index, 0u);
    EXPECT_EQ(ended[0].path, was.f->PartPath(1));
    EXPECT_EQ(ended[1].index, 1u);
    EXPECT_EQ(ended[1].path, second + "part-2.mkv");
    EXPECT_EQ(next[0].parts->files.size(), 4u);  // two parts, two folders
    job::RemoveInterrupted(*again);
    EXPECT_TRUE(was.f->OwnFilesLeft().empty());
}

// An input replaced after Continue looked at it, before its turn: its parts are of another
// file, so it is converted from the start, and the parts kept for it go with its end.
TEST(FilmResume, AnInputReplacedBeforeItsTurnStartsOver) {
    if (RunsUnderWine()) {
        GTEST_SKIP() << "Wine keeps no time a file was made";
    }
    Interrupted was;
    ASSERT_TRUE(was.taken);
    const std::vector<job::ResumeStep> plan = job::PlanResume(was.taken->record);
    ASSERT_TRUE(plan.at(0).parts);
    job::KeepResumedParts(*was.taken, plan);
    job::RemoveInterruptedFiles(*was.taken);
    const std::filesystem::path input = job::PathFromUtf8(was.f->request.input);
    const auto written = std::filesystem::last_write_time(input);
    std::filesystem::remove(input);
    std::ofstream(input, std::ios::binary) << std::string(100, 'x');
    std::filesystem::last_write_time(input, written);
    GoingOn on(*was.f, plan, 3);
    job::RemoveInterrupted(*was.taken);
    ASSERT_TRUE(on.run.InParts());
    ASSERT_EQ(on.processes.size(), 5u);  // every part converted, and the sound
    for (std::size_t part : {1u, 2u, 3u}) {
        EXPECT_NE(on.Arguments(part).find("-copyts"), std::string::npos) << on.Arguments(part);
    }
    EXPECT_TRUE(job::EntryExists(was.f->PartPath(1)));
    EXPECT_NE(on.log.Text().find("The parts kept from the interrupted run do not fit the file "
                                 "now: it is converted from the start."),
              std::string::npos)
        << on.log.Text();
    on.run.Stop();
    on.Tick();
    on.Tick();
    EXPECT_FALSE(on.run.Running());
    EXPECT_TRUE(was.f->OwnFilesLeft().empty());
}
