/*
 * Checks what the program hands its converter and its probe, and the check for companion files
 * that comes before a job. The companion tests run the check first against a scripted callback and
 * then against real temporary folders. The command tests start no process: they build a command
 * from made-up paths and compare it in two forms, the argument vector and the single text used on
 * Windows. Where a job holds its file open, a finished command is then changed in place to go
 * through a descriptor, which alters the vector and leaves the text alone. The expected values are
 * spelled out here, so a change to an option must be made in these tables too.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <set>

#include "TempFolder.h"
#include "base/Paths.h"
#include "output/OutputNaming.h"
#include "process/ConverterContract.h"

using job::Direction;

namespace {

TEST(CompanionFiles, EachMissingFileRefusesAndTheCheckStopsThere) {
    const std::string app = "/app/";
    // Each companion file takes a turn as the missing one, so both the refusal and the order of
    // probing are checked at every position.
    for (std::size_t missing = 0; missing < job::kCompanionFiles.size(); ++missing) {
        const std::string missing_path = app + std::string(job::kCompanionFiles[missing]);
        SCOPED_TRACE(missing_path);
        std::vector<std::string> probed;
        // The callback records each path asked for and reports all but one as present, so a
        // refusal can come from that one alone.
        const bool complete = job::CheckCompanionFiles(app, [&](const std::string& path) {
            probed.push_back(path);
            return path != missing_path;
        });
        EXPECT_FALSE(complete);
        // With the file at index 2 missing, three paths must have been asked for and none after
        // it. This is an ASSERT because back() on an empty vector is undefined.
        ASSERT_EQ(probed.size(), missing + 1);
        EXPECT_EQ(probed.back(), missing_path);
    }
    EXPECT_TRUE(job::CheckCompanionFiles(app, [](const std::string&) { return true; }));
}

TEST(CompanionFiles, OnTheFileSystemAFolderDoesNotCount) {
    TempFolder app;
    for (auto name : job::kCompanionFiles) {
        app.Touch(std::string(name));
    }
    EXPECT_TRUE(job::CheckCompanionFiles(app.Folder(), job::FileExists));

    // The file has to go before a folder can take its name. The check is made in between as well,
    // so the two refusals are told apart: first nothing has that name, then a folder has it.
    std::filesystem::remove(job::PathFromUtf8(app.Folder() + "xvidcore.dll"));
    EXPECT_FALSE(job::CheckCompanionFiles(app.Folder(), job::FileExists));
    app.MakeFolder("xvidcore.dll");
    EXPECT_FALSE(job::CheckCompanionFiles(app.Folder(), job::FileExists));
}

TEST(CompanionFiles, NonAsciiApplicationFolder) {
    TempFolder root;
    // The check joins folder and file name as plain text, so the separator has to be there
    // already. Without it the last folder name and the file name would run together.
    const std::string app = job::WithTrailingSeparator(root.MakeFolder("程序 папка"));
    for (auto name : job::kCompanionFiles) {
        // The unnamed stream creates an empty file and closes it at the end of the statement. The
        // name goes through PathFromUtf8 because Windows would not read a narrow string as UTF-8.
        std::ofstream(job::PathFromUtf8(app + std::string(name)));
    }
    EXPECT_TRUE(job::CheckCompanionFiles(app, job::FileExists));
}

// An installed program links its converter to the system's FFmpeg; once that is removed, the
// link leads nowhere and every job is refused.
TEST(CompanionFiles, ALinkThatLeadsNowhereIsMissing) {
    TempFolder app;
    for (auto name : job::kCompanionFiles) {
        app.Touch(std::string(name));
    }
    const std::string ffmpeg = app.Touch("ffmpeg", 10);
    const std::filesystem::path converter = job::PathFromUtf8(app.Folder() + "Quarvel.dll");
    // The ordinary file made by the loop must go first: a link cannot be created over an existing
    // name.
    std::filesystem::remove(converter);
    std::error_code ec;
    // The error_code form does not throw, so a system or account that may not create links skips
    // the test instead of failing it.
    std::filesystem::create_symlink(job::PathFromUtf8(ffmpeg), converter, ec);
    if (ec) {
        GTEST_SKIP() << "no symbolic links here";
    }
    // The link is accepted while its target exists. That ties the refusal below to the loss of the
    // target, since the link itself is still in place then.
    EXPECT_TRUE(job::CheckCompanionFiles(app.Folder(), job::FileExists));
    std::filesystem::remove(job::PathFromUtf8(ffmpeg));
    EXPECT_FALSE(job::CheckCompanionFiles(app.Folder(), job::FileExists));
}

TEST(ConverterCommand, ArgumentVectorPutsTheXvidOptionBeforeTheOutput) {
    // A path with a space stays one element without quotes, because each element reaches the
    // converter as one argument. The folder is given with its trailing separator, as the program
    // name is appended directly to it.
    const auto to_video =
        job::MakeConverterCommand("/opt/q/", "/in/a b.avi", "/out/a b.mp4", Direction::XvidToVideo);
    EXPECT_EQ(to_video.program, "/opt/q/Quarvel.dll");
    EXPECT_EQ(to_video.arguments,
              (std::vector<std::string>{"-y", "-i", "/in/a b.avi", "/out/a b.mp4"}));

    // FFmpeg applies options to the next file named, so the codec and quality must stand after the
    // input and before the output. Placed before "-i" they would apply to reading the input.
    const auto to_xvid = job::MakeConverterCommand("/opt/q/", "/in/клип.mp4", "/out/клип-xvid.avi",
                                                   Direction::VideoToXvid);
    EXPECT_EQ(to_xvid.arguments,
              (std::vector<std::string>{"-y", "-i", "/in/клип.mp4", "-vcodec", "libxvid", "-q:v",
                                        "5", "/out/клип-xvid.avi"}));
}

TEST(ConverterCommand, CommandLineTextQuotesPathsAsTheyAre) {
    // In the text form the program and both paths are quoted, which keeps "a b.avi" together,
    // while plain options stay bare. Backslashes are not doubled; the doubling seen here is C++
    // escaping.
    EXPECT_EQ(job::MakeConverterCommandLine("C:\\Program Files\\Q\\", "C:\\in\\a b.avi",
                                            "D:\\out\\a b.mp4", Direction::XvidToVideo),
              "\"C:\\Program Files\\Q\\Quarvel.dll\" -y -i \"C:\\in\\a b.avi\" "
              "\"D:\\out\\a b.mp4\"");
    EXPECT_EQ(job::MakeConverterCommandLine("C:\\Q\\", "C:\\in\\clip.mp4", "D:\\out\\clip-xvid.avi",
                                            Direction::VideoToXvid),
              "\"C:\\Q\\Quarvel.dll\" -y -i \"C:\\in\\clip.mp4\" -vcodec libxvid -q:v 5 "
              "\"D:\\out\\clip-xvid.avi\"");
}

TEST(ConverterCommand, SoundOnlyKindsDropTheVideoInBothForms) {
    for (const char* kind : {".mp3", ".wma", ".wav"}) {
        SCOPED_TRACE(kind);
        const std::string output = std::string("/out/clip") + kind;
        EXPECT_EQ(job::MakeConverterCommand("/q/", "/in/clip.avi", output, Direction::XvidToVideo)
                      .arguments,
                  (std::vector<std::string>{"-y", "-i", "/in/clip.avi", "-vn", output}));
        EXPECT_EQ(
            job::MakeConverterCommandLine("C:\\Q\\", "C:\\in\\clip.avi",
                                          std::string("D:\\clip") + kind, Direction::XvidToVideo),
            std::string("\"C:\\Q\\Quarvel.dll\" -y -i \"C:\\in\\clip.avi\" -vn \"D:\\clip") + kind +
                "\"");
    }
    // What counts is how the name ends: ".mp3.mkv" contains ".mp3" but is a video kind. ".ogg" is
    // written as video here too.
    for (const char* kind : {".avi", ".ogg", ".mp4", "-ipod.mp4", ".mp3.mkv"}) {
        SCOPED_TRACE(kind);
        EXPECT_FALSE(job::IsSoundOnly(std::string("/out/clip") + kind));
    }
}

// Writing through the job's own file names the muxer FFmpeg would have picked from the suffix.
TEST(ConverterCommand, WritingThroughTheJobsFileNamesTheMuxerOfEachKind) {
    const std::pair<std::string_view, std::string_view> rows[] = {
        {".avi", "avi"}, {".mov", "mov"},        {".rm", "rm"},         {".mp4", "mp4"},
        {".mp3", "mp3"}, {".wma", "asf"},        {"-ipod.mp4", "ipod"}, {".ogg", "ogg"},
        {".wav", "wav"}, {".3gp", "3gp"},        {".mkv", "matroska"},  {"-psp.mp4", "psp"},
        {".wmv", "asf"}, {"-iphone.mp4", "mp4"}, {"-xvid.avi", "avi"}};
    // Adding a suffix to kOutputSuffixes without adding a row here stops the build.
    static_assert(std::size(rows) == job::kOutputSuffixes.size() + 1);
    for (const auto& [suffix, muxer] : rows) {
        SCOPED_TRACE(suffix);
        const std::string output = "/out/clip" + std::string(suffix);
        auto command =
            job::MakeConverterCommand("/q/", "/in/clip.avi", output, Direction::XvidToVideo);
        // Copied first, because WriteThroughDescriptor changes the command in place.
        const auto before = command.arguments;
        // 17 is just a number here; no such descriptor is opened. The command lists it as 17, yet
        // the argument names 3, the number it has inside the converter.
        job::WriteThroughDescriptor(command, output, 17);
        EXPECT_EQ(command.descriptors, std::vector<int>{17});
        auto expected = before;
        // The output path gives way to "-f", the muxer and the descriptor's path. For ".mp4" the
        // result is -y -i /in/clip.avi -f mp4 /proc/self/fd/3. The "-ipod.mp4" and "-psp.mp4"
        // kinds already carry an "-f" among their options, so theirs appears twice with the same
        // value.
        expected.pop_back();
        expected.insert(expected.end(), {"-f", std::string(muxer), "/proc/self/fd/3"});
        EXPECT_EQ(command.arguments, expected);
        // The Windows text still names the path.
        EXPECT_TRUE(command.command_line.ends_with("\"" + output + "\""));
    }
    // Without a file of its own the converter opens the path, as before.
    auto command =
        job::MakeConverterCommand("/q/", "/in/clip.avi", "/out/clip.mp4", Direction::XvidToVideo);
    // A descriptor of -1 means there is none: the path stays the last argument and nothing is
    // listed to be passed on.
    job::WriteThroughDescriptor(command, "/out/clip.mp4", -1);
    EXPECT_EQ(command.arguments.back(), "/out/clip.mp4");
    EXPECT_EQ(command.descriptors.empty(), true);
}

// Each kind's options, in both command forms: the argument vector and the Windows text, where
// an option holding more than letters, digits and ":._=-" is quoted.
TEST(ConverterCommand, EveryKindsOptionsInBothForms) {
    // The single quotes belong to FFmpeg's filter syntax: without them the comma inside min()
    // would end the filter. The text stops after "force_divisible_by=" so that each kind can add
    // its own number, 16 for ".rm" and 2 for "-ipod.mp4".
    const std::string fit640 =
        "scale='min(640,iw)':'min(480,ih)':force_original_aspect_ratio=decrease:"
        "force_divisible_by=";
    // The options are what is expected between the input and the output, in that exact order; an
    // empty list means FFmpeg's defaults for the suffix.
    struct Row {
        std::string_view suffix;
        Direction direction;
        std::vector<std::string> options;
    };
    const Row rows[] = {
        {".avi", Direction::XvidToVideo, {"-q:v", "5"}},
        {".mov", Direction::XvidToVideo, {}},
        {".rm",
         Direction::XvidToVideo,
         {"-vf", fit640 + "16", "-qmin", "5", "-b:v", "8M", "-maxrate", "8M", "-bufsize", "480k"}},
        {".mp4", Direction::XvidToVideo, {}},
        {".mp3", Direction::XvidToVideo, {"-vn"}},
        {".wma", Direction::XvidToVideo, {"-vn"}},
        {"-ipod.mp4",
         Direction::XvidToVideo,
         {"-vf", fit640 + "2", "-vcodec", "libx264", "-profile:v", "baseline", "-level", "3.0",
          "-pix_fmt", "yuv420p", "-acodec", "aac", "-f", "ipod"}},
        {".ogg", Direction::XvidToVideo, {"-q:v", "7", "-g", "250"}},
        {".wav", Direction::XvidToVideo, {"-vn"}},
        {".3gp",
         Direction::XvidToVideo,
         {"-vf",
          "scale=352:288:force_original_aspect_ratio=decrease:force_divisible_by=2,"
          "pad=352:288:-1:-1",
          "-vcodec", "h263", "-q:v", "3", "-acodec", "aac"}},
        {".mkv", Direction::XvidToVideo, {}},
        {"-psp.mp4",
         Direction::XvidToVideo,
         {"-vf",
          "scale='min(480,iw)':'min(272,ih)':force_original_aspect_ratio=decrease:"
          "force_divisible_by=2",
          "-vcodec", "libx264", "-profile:v", "main", "-level", "3.0", "-pix_fmt", "yuv420p",
          "-acodec", "aac", "-f", "psp"}},
        {".wmv", Direction::XvidToVideo, {"-q:v", "6", "-g", "250"}},
        {"-iphone.mp4",
         Direction::XvidToVideo,
         {"-vf",
          "scale='min(1920,iw)':'min(1080,ih)':force_original_aspect_ratio=decrease:"
          "force_divisible_by=2",
          "-vcodec", "libx264", "-profile:v", "high", "-pix_fmt", "yuv420p", "-acodec", "aac"}},
        {"-xvid.avi", Direction::VideoToXvid, {"-vcodec", "libxvid", "-q:v", "5"}},
    };
    static_assert(std::size(rows) == job::kOutputSuffixes.size() + 1);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.suffix);
        const std::string output = "/out/clip" + std::string(row.suffix);
        std::vector<std::string> arguments{"-y", "-i", "/in/clip.avi"};
        arguments.insert(arguments.end(), row.options.begin(), row.options.end());
        arguments.push_back(output);
        EXPECT_EQ(job::MakeConverterCommand("/q/", "/in/clip.avi", output, row.direction).arguments,
                  arguments);

        std::string text = "\"C:\\Q\\Quarvel.dll\" -y -i \"C:\\in\\clip.avi\" ";
        for (const std::string& option : row.options) {
            // A filter holding quotes, brackets or commas is wrapped in double quotes, while
            // "-b:v" and "8M" stay bare. The ".3gp" filter has no brackets but is quoted for the
            // comma between scale and pad.
            text +=
                option.find_first_of("'(),") == std::string::npos ? option : "\"" + option + "\"";
            text += ' ';
        }
        const std::string windows_output = "D:\\clip" + std::string(row.suffix);
        text += "\"" + windows_output + "\"";
        EXPECT_EQ(job::MakeConverterCommandLine("C:\\Q\\", "C:\\in\\clip.avi", windows_output,
                                                row.direction),
                  text);
    }
}

TEST(ConverterCommand, RelativePathThatLooksLikeAProtocolIsMadeAFile) {
    // FFmpeg takes the text before a colon as a protocol and a leading "-" as an option, and
    // "file:" prevents both. A slash ahead of the colon already rules out a protocol, so
    // "in/a:b.avi" is left as it is.
    const std::pair<const char*, const char*> rows[] = {
        {"clip.avi", "clip.avi"},
        {"http:clip.avi", "file:http:clip.avi"},
        {"/in/http:clip.avi", "/in/http:clip.avi"},
        {"in/a:b.avi", "in/a:b.avi"},
        {"-clip.avi", "file:-clip.avi"},
    };
    for (const auto& [path, argument] : rows) {
        SCOPED_TRACE(path);
        EXPECT_EQ(job::ConverterPathArgument(path), argument);
    }
}

// A "%" in a picture's name would make FFmpeg read a numbered sequence of other pictures.
TEST(ConverterCommand, APictureIsReadAsTheOneFileItsNameNames) {
    // Two things must meet: a picture suffix, in either case, and a "%" in the file name itself. A
    // "%" in a folder name does not count, nor does one in a ".gif" or in a name without a suffix.
    // It need not form a number pattern, as "100%.PNG" shows.
    const std::pair<const char*, bool> rows[] = {
        {"/in/x%d.jpg", true},  {"/in/100%.PNG", true}, {"/in/x%03d.tiff", true},
        {"/in/x%d.avi", false}, {"/in/x.jpg", false},   {"/in/50%/x.jpg", false},
        {"/in/x%d.gif", false}, {"/in/x%d", false},
    };
    for (const auto& [input, as_one_picture] : rows) {
        SCOPED_TRACE(input);
        const std::vector<std::string> one_picture{"-f", "image2", "-pattern_type", "none"};
        EXPECT_EQ(job::InputOptions(input),
                  as_one_picture ? one_picture : std::vector<std::string>{});
        const job::ConverterCommand probe = job::MakeProbeCommand("/q/", input);
        const job::ConverterCommand convert =
            job::MakeConverterCommand("/q/", input, "/out/x.mp4", job::Direction::XvidToVideo);
        // The probe and the conversion must read the input in the same way, or the probe could
        // describe a different picture from the one converted.
        for (const job::ConverterCommand* command : {&probe, &convert}) {
            const auto i = std::find(command->arguments.begin(), command->arguments.end(), "-i");
            ASSERT_NE(i, command->arguments.end());
            EXPECT_EQ(*(i + 1), input);
            // The search ends at "-i", so "none" is found only among the options that apply to the
            // input. Both this check and the next also prove the options absent when they are not
            // wanted.
            EXPECT_EQ(std::find(command->arguments.begin(), i, "none") != i, as_one_picture);
            EXPECT_EQ(command->command_line.find("-pattern_type none -i \"" + std::string(input) +
                                                 "\"") != std::string::npos,
                      as_one_picture);
        }
    }
}

// The probe: ffprobe beside the converter, its JSON alone on its output, each file with its
// own reading options, by path or through the descriptor this program holds.
TEST(ConverterCommand, TheProbeListsOneFileAsJson) {
    const std::vector<std::string> options{"-v",
                                           "quiet",
                                           "-of",
                                           "json",
                                           "-show_error",
                                           "-show_entries",
                                           std::string(job::kProbeEntries)};
    const std::pair<std::string, std::vector<std::string>> rows[] = {
        {"/in/a.avi", {"-i", "/in/a.avi"}},
        {"/in/x%d.jpg", {"-f", "image2", "-pattern_type", "none", "-i", "/in/x%d.jpg"}},
        {"-odd.mp4", {"-i", "file:-odd.mp4"}},
        {"a:b.mp4", {"-i", "file:a:b.mp4"}},
    };
    for (const auto& [input, reading] : rows) {
        SCOPED_TRACE(input);
        const job::ConverterCommand probe = job::MakeProbeCommand("/q/", input);
        EXPECT_EQ(probe.program, "/q/QuarvelProbe.dll");
        std::vector<std::string> arguments = options;
        arguments.insert(arguments.end(), reading.begin(), reading.end());
        EXPECT_EQ(probe.arguments, arguments);
        // The listed name is the path as given, without the "file:" that the argument may carry.
        // The Windows text keeps the plain path as well: for "-odd.mp4" the vector ends in
        // "file:-odd.mp4" and the text in "-odd.mp4" within quotes.
        EXPECT_EQ(probe.listed, std::vector<std::string>{input});
        EXPECT_TRUE(probe.descriptors.empty());
        EXPECT_TRUE(probe.command_line.starts_with(
            "\"/q/QuarvelProbe.dll\" -v quiet -of json -show_error -show_entries " +
            std::string(job::kProbeEntries) + " "));
        EXPECT_TRUE(probe.command_line.ends_with("-i \"" + input + "\""));
    }
    job::ConverterCommand through = job::MakeProbeCommand("/q/", "/out/a.mp4");
    // The input is the probe's last argument, and that is the one replaced. As with writing, 17 is
    // listed and the argument names 3.
    job::ReadThroughDescriptor(through, 17);
    EXPECT_EQ(through.arguments.back(), "/proc/self/fd/3");
    EXPECT_EQ(through.descriptors, std::vector<int>{17});
    EXPECT_TRUE(through.command_line.ends_with("-i \"/out/a.mp4\""));
}

TEST(ConverterContract, SignatureBlockEndsEachLineWithCrLf) {
    // The text is passed without a line end of its own; the block adds one after it and after the
    // closing line too.
    EXPECT_EQ(job::SignatureBlock("Compiled by me"), ": 4.3.0\r\nCompiled by me\r\nEnjoy it!\r\n");
}

}  // namespace
