#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <set>

#include "TempFolder.h"
#include "Unprivileged.h"
#include "output/OutputNaming.h"
#include "output/OwnFolder.h"

using job::Direction;
using job::NamingOutcome;
using job::NamingRequest;
using job::PathStyle;

namespace {

// A probe that calls each name free, so the first candidate is the answer and the table tests the
// text rules alone.
bool NothingExists(const std::string&) {
    return false;
}

struct NameRow {
    const char* name;
    // Given in each row, so the Windows rules are also checked on other systems and the reverse.
    PathStyle style;
    Direction direction;
    // Position in the list of output kinds, 0 to 13 in the rows below; -1 means that none is
    // selected.
    int format;
    // When empty, the output goes beside the input, with whatever separator or drive prefix the
    // input path has.
    const char* folder;
    const char* input;
    const char* expected;
};

TEST(OutputNaming, FreeFolderGivesTheUnnumberedName) {
    const auto W = PathStyle::Windows;
    const auto P = PathStyle::Posix;
    const auto ToVideo = Direction::XvidToVideo;
    const auto ToXvid = Direction::VideoToXvid;
    // The name is what follows the last separator, its last extension is dropped and the kind's
    // suffix is added: "C:\in\clip.avi.old.avi" gives "clip.avi.old.avi", then "clip.avi.old",
    // then "clip.avi.old.mp4". A dot that starts the name or sits in a folder is no extension. A
    // drive colon and both slashes separate under Windows rules, while under Posix rules a
    // backslash is an ordinary character of the name.
    const NameRow rows[] = {
        {"AVI", W, ToVideo, 0, "D:\\out", "C:\\in\\clip.avi", "D:\\out\\clip.avi"},
        {"MOV", W, ToVideo, 1, "D:\\out", "C:\\in\\clip.avi", "D:\\out\\clip.mov"},
        {"RM", W, ToVideo, 2, "D:\\out", "C:\\in\\clip.avi", "D:\\out\\clip.rm"},
        {"MP4", W, ToVideo, 3, "D:\\out", "C:\\in\\clip.avi", "D:\\out\\clip.mp4"},
        {"MP3", W, ToVideo, 4, "D:\\out", "C:\\in\\clip.avi", "D:\\out\\clip.mp3"},
        {"WMA", W, ToVideo, 5, "D:\\out", "C:\\in\\clip.avi", "D:\\out\\clip.wma"},
        {"iPod", W, ToVideo, 6, "D:\\out", "C:\\in\\clip.avi", "D:\\out\\clip-ipod.mp4"},
        {"OGG", W, ToVideo, 7, "D:\\out", "C:\\in\\clip.avi", "D:\\out\\clip.ogg"},
        {"WAV", W, ToVideo, 8, "D:\\out", "C:\\in\\clip.avi", "D:\\out\\clip.wav"},
        {"3GP", W, ToVideo, 9, "D:\\out", "C:\\in\\clip.avi", "D:\\out\\clip.3gp"},
        {"MKV", W, ToVideo, 10, "D:\\out", "C:\\in\\clip.avi", "D:\\out\\clip.mkv"},
        {"PSP", W, ToVideo, 11, "D:\\out", "C:\\in\\clip.avi", "D:\\out\\clip-psp.mp4"},
        {"WMV", W, ToVideo, 12, "D:\\out", "C:\\in\\clip.avi", "D:\\out\\clip.wmv"},
        {"iPhone", W, ToVideo, 13, "D:\\out", "C:\\in\\clip.avi", "D:\\out\\clip-iphone.mp4"},
        {"video to xvid with no kind", W, ToXvid, -1, "D:\\out", "C:\\in\\clip.mp4",
         "D:\\out\\clip-xvid.avi"},
        {"video to xvid ignores the kind shown", W, ToXvid, 3, "D:\\out", "C:\\in\\clip.mp4",
         "D:\\out\\clip-xvid.avi"},
        {"root folder keeps one backslash", W, ToVideo, 3, "C:\\", "C:\\in\\clip.avi",
         "C:\\clip.mp4"},
        {"empty folder is the input's folder", W, ToVideo, 3, "", "C:\\in\\clip.avi",
         "C:\\in\\clip.mp4"},
        {"empty folder, input after a slash", W, ToVideo, 3, "", "D:/in/clip.avi",
         "D:/in/clip.mp4"},
        {"empty folder, drive-relative input", W, ToVideo, 3, "", "C:clip.avi", "C:clip.mp4"},
        {"empty folder, bare name stays in the current folder", W, ToVideo, 3, "", "clip.avi",
         "clip.mp4"},
        {"only the last extension is replaced", W, ToVideo, 4, "D:\\out", "C:\\in\\a.b.avi",
         "D:\\out\\a.b.mp3"},
        {"extension at the end only", W, ToVideo, 3, "D:\\out", "C:\\in\\clip.avi.old.avi",
         "D:\\out\\clip.avi.old.mp4"},
        {"no dot gains the suffix", W, ToVideo, 10, "D:\\out", "C:\\in\\clip", "D:\\out\\clip.mkv"},
        {"a leading dot is no extension", P, ToVideo, 3, "/out", "/in/.clip", "/out/.clip.mp4"},
        {"a hidden file's extension is", P, ToVideo, 3, "/out", "/in/.clip.avi", "/out/.clip.mp4"},
        {"dot in the folder is not an extension", W, ToVideo, 10, "D:\\out", "C:\\in.dir\\clip",
         "D:\\out\\clip.mkv"},
        {"name after a forward slash", W, ToVideo, 3, "D:\\out", "C:/in/clip.avi",
         "D:\\out\\clip.mp4"},
        {"name after a drive colon", W, ToVideo, 3, "D:\\out", "C:clip.avi", "D:\\out\\clip.mp4"},
        {"posix folder gains a slash", P, ToVideo, 3, "/out", "/in/clip.avi", "/out/clip.mp4"},
        {"posix empty folder is the input's folder", P, ToVideo, 3, "", "/in/clip.avi",
         "/in/clip.mp4"},
        {"posix empty folder, relative input", P, ToXvid, -1, "", "in/clip.avi",
         "in/clip-xvid.avi"},
        {"posix empty folder, bare name", P, ToVideo, 3, "", "clip.avi", "clip.mp4"},
        {"posix backslash stays in the name", P, ToVideo, 3, "/out/", "/in/a\\b.avi",
         "/out/a\\b.mp4"},
        {"non-ASCII names pass unchanged", P, ToXvid, -1, "/видео/出力", "/in/клип 動画.mp4",
         "/видео/出力/клип 動画-xvid.avi"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto result = job::MakeOutputPath(
            {row.direction, row.format, row.folder, row.input, row.style}, NothingExists);
        EXPECT_EQ(result.outcome, NamingOutcome::Found);
        EXPECT_EQ(result.path, row.expected);
    }
}

struct NumberRow {
    const char* name;
    Direction direction;
    int format;
    // Full paths, because the probe is asked about the whole candidate and not just its name.
    std::set<std::string> taken;
    const char* expected;
};

TEST(OutputNaming, TakenNamesAreNumberedBeforeTheSuffix) {
    // The search stops at the first gap: with the plain name and number 2 taken, number 1 is
    // given. A suffix such as "-ipod.mp4" stays in one piece, so the number goes in front of it.
    // Only the exact candidate counts, so an existing clip.avi does not push clip.mp4 to a number.
    const NumberRow rows[] = {
        {"first number", Direction::XvidToVideo, 3, {"D:\\out\\clip.mp4"}, "D:\\out\\clip-(1).mp4"},
        {"stops at the first free name",
         Direction::XvidToVideo,
         3,
         {"D:\\out\\clip.mp4", "D:\\out\\clip-(2).mp4"},
         "D:\\out\\clip-(1).mp4"},
        {"number before a compound suffix",
         Direction::XvidToVideo,
         6,
         {"D:\\out\\clip-ipod.mp4"},
         "D:\\out\\clip-(1)-ipod.mp4"},
        {"xvid numbered",
         Direction::VideoToXvid,
         -1,
         {"D:\\out\\clip-xvid.avi", "D:\\out\\clip-(1)-xvid.avi"},
         "D:\\out\\clip-(2)-xvid.avi"},
        {"other kinds do not count",
         Direction::XvidToVideo,
         3,
         {"D:\\out\\clip.avi"},
         "D:\\out\\clip.mp4"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto result = job::MakeOutputPath(
            {row.direction, row.format, "D:\\out", "C:\\in\\clip.avi", PathStyle::Windows},
            [&](const std::string& path) { return row.taken.count(path) > 0; });
        EXPECT_EQ(result.path, row.expected);
    }
}

TEST(OutputNaming, NumberingEndsAtOneHundredThousand) {
    const NamingRequest request{Direction::XvidToVideo, 3, "/out", "/in/clip.avi",
                                PathStyle::Posix};
    // Every candidate below "-(limit)" exists, the unnumbered one included.
    auto taken_below = [](int limit) {
        // The limit is captured by value because it is a parameter of the outer lambda and is gone
        // by the time the probe runs.
        return [limit](const std::string& path) {
            const auto open = path.rfind("-(");
            // Skipping the two characters of "-(" leaves text such as "12).mp4", and stoi stops at
            // the bracket, giving 12. A path without a number is tested first, since there is
            // nothing in it to convert.
            return open == std::string::npos || std::stoi(path.substr(open + 2)) < limit;
        };
    };

    // Number 99999 is still taken and 100000 is free, so the highest number allowed must itself be
    // usable.
    auto last_free = job::MakeOutputPath(request, taken_below(100000));
    EXPECT_EQ(last_free.outcome, NamingOutcome::Found);
    EXPECT_EQ(last_free.path, "/out/clip-(100000).mp4");

    int probes = 0;
    auto exhausted = job::MakeOutputPath(request, [&probes](const std::string&) {
        ++probes;
        return true;
    });
    EXPECT_EQ(exhausted.outcome, NamingOutcome::AllTaken);
    EXPECT_TRUE(exhausted.path.empty());
    // The unnumbered name and the numbers 1 to 100000 make 100001 questions, after which the
    // search gives up with an empty path.
    EXPECT_EQ(probes, 100001);
}

TEST(OutputNaming, MissingKindIsRefusedBeforeAnyProbe) {
    // -1 is no selection, 14 is the first index past the kinds 0 to 13, and 99 lies far beyond.
    for (int index : {-1, 14, 99}) {
        SCOPED_TRACE(index);
        int probes = 0;
        const auto result = job::MakeOutputPath(
            {Direction::XvidToVideo, index, "/out", "/in/clip.avi", PathStyle::Posix},
            [&probes](const std::string&) {
                ++probes;
                return false;
            });
        EXPECT_EQ(result.outcome, NamingOutcome::NoFormatSelected);
        EXPECT_TRUE(result.path.empty());
        // The index is checked before any candidate is built, so a bad one costs no look at the
        // disk.
        EXPECT_EQ(probes, 0);
    }
}

TEST(OutputNaming, OnTheFileSystemAnythingThereIsTaken) {
    TempFolder out;
    const std::string elsewhere = out.MakeFolder("elsewhere");
    out.MakeFolder("clip.mp4");
    out.Touch("clip-ipod.mp4");
    std::error_code ec;
    const auto at = [&](const std::string& name) { return job::PathFromUtf8(out.Folder() + name); };
    // This first link is made with the error code overload, since a refusal here is an answer and
    // not a failure. The links after it are made only if this one worked, and use the overload
    // that throws.
    std::filesystem::create_symlink(job::PathFromUtf8(elsewhere), at("clip-(1).mp4"), ec);
    const bool links = !ec;  // Windows may not allow links
    if (links) {
        std::filesystem::create_symlink(job::PathFromUtf8(out.Folder() + "gone"),
                                        at("clip-(2).mp4"));                      // leads nowhere
        // A link to itself cannot be followed to any target. A probe that asked about the target
        // would see nothing here or at the dangling link, and would offer names that are already
        // in use.
        std::filesystem::create_symlink(at("clip-(3).mp4"), at("clip-(3).mp4"));  // a loop
    }
    const auto probe = [&](int format) {
        return job::MakeOutputPath({Direction::XvidToVideo, format, out.Folder(), "clip.avi"},
                                   job::EntryExists)
            .path;
    };
    // The plain name is a folder, 1 links to a folder, 2 leads nowhere and 3 is the loop, so 4 is
    // the first free number. Without links only the folder is in the way and 1 is free.
    EXPECT_EQ(probe(3), out.Folder() + (links ? "clip-(4).mp4" : "clip-(1).mp4"));
    EXPECT_EQ(probe(6), out.Folder() + "clip-(1)-ipod.mp4");

    // A folder that does not exist is used as it is: its first candidate is free.
    const std::string missing = out.Folder() + "missing";
    // The folder is given without a separator at its end, so one has to be added before the name.
    EXPECT_EQ(
        job::MakeOutputPath({Direction::XvidToVideo, 10, missing, "clip.avi"}, job::EntryExists)
            .path,
        job::WithTrailingSeparator(missing) + "clip.mkv");
}

TEST(OutputNaming, ReservingCreatesTheFileSoTheNextJobGetsTheNextNumber) {
    TempFolder out;
    const NamingRequest request{Direction::XvidToVideo, 3, out.Folder(), "/in/clip.avi"};
    const auto first = job::ReserveOutputPath(request);
    ASSERT_EQ(first.outcome, NamingOutcome::Found);
    EXPECT_TRUE(first.reserved);
    EXPECT_EQ(first.path, out.Folder() + "clip.mp4");
    EXPECT_TRUE(job::IsOwnRegularFile(first.path));
    std::error_code ec;
    // The reservation is an empty file: it holds the name until the converter writes there.
    EXPECT_EQ(job::FileSizeOf(first.path, ec), 0u);

    // The same request again. Nothing in it has changed, so it is the file created by the first
    // call that moves this one on to number 1.
    const auto second = job::ReserveOutputPath(request);
    EXPECT_EQ(second.path, out.Folder() + "clip-(1).mp4");
    EXPECT_TRUE(second.reserved);

    // Exclusive creation is what makes it safe: a second creation of the same name fails.
    job::NewFile outcome = job::NewFile::Created;
    // The outcome starts as Created, so the check after this call also fails if the call leaves it
    // untouched.
    EXPECT_EQ(job::OutputFile::CreateNew(first.path, outcome, ec), nullptr);
    EXPECT_EQ(outcome, job::NewFile::Taken);
    ASSERT_TRUE(first.file);
    // The failed attempt must not have disturbed the file that already holds the name.
    EXPECT_TRUE(first.file->AtItsPath());
}

// A job only writes into a file it created: where none can be created the name is refused,
// with the reason, and nothing is left there.
TEST(OutputNaming, ANameThatCannotBeReservedIsRefused) {
    TempFolder out;
    const auto missing = job::ReserveOutputPath(
        {Direction::XvidToVideo, 3, out.Folder() + "missing", "/in/clip.avi"});
    // Naming alone accepts a missing folder, as an earlier test shows. Reserving cannot, because
    // it has to create the file, and it does not create the folder for it.
    EXPECT_EQ(missing.outcome, NamingOutcome::NameRefused);
    EXPECT_EQ(missing.error, std::errc::no_such_file_or_directory);
    EXPECT_FALSE(missing.file);
    EXPECT_FALSE(job::EntryExists(missing.path));
#ifndef _WIN32
    // Read-only for whoever converts.
    const std::string folder = out.MakeFolder("read-only");
    // Mode 0555 allows listing and searching but no writing. Root is not held back by mode bits,
    // so the check means something only when run as another user. The callback answers with a
    // number, 0 when all its conditions hold.
    EXPECT_EQ(AsUnprivileged(folder, 0555,
                             [&] {
                                 const auto named = job::ReserveOutputPath(
                                     {Direction::XvidToVideo, 3, folder, "/in/clip.avi"});
                                 return named.outcome == NamingOutcome::NameRefused &&
                                                named.error == std::errc::permission_denied &&
                                                !named.file
                                            ? 0
                                            : 1;
                             }),
              0);
#endif
}

#ifndef _WIN32
// A drop folder lets its users write and search but not list (modes 0333 and 1733): each job
// still gets a file of its own, so two jobs there never share one.
TEST(OutputNaming, DropFoldersAreReservedLikeAnyOther) {
    // 0333 gives everyone write and search but no read. 01733 gives that to all but the owner, who
    // may also list, and its sticky bit stops users from removing each other's files. Reserving
    // therefore cannot depend on reading the folder's contents.
    for (const mode_t mode : {mode_t(0333), mode_t(01733)}) {
        TempFolder out;
        const std::string folder = out.MakeFolder("drop");
        EXPECT_EQ(
            AsUnprivileged(
                folder, mode,
                [&] {
                    const NamingRequest request{Direction::XvidToVideo, 3, folder, "/in/clip.avi"};
                    const auto first = job::ReserveOutputPath(request);
                    // Made while the first file is still held, as with two jobs running at once.
                    const auto second = job::ReserveOutputPath(request);
                    if (!first.reserved || !second.reserved ||
                        first.path != job::WithTrailingSeparator(folder) + "clip.mp4" ||
                        second.path != job::WithTrailingSeparator(folder) + "clip-(1).mp4") {
                        // 1 means that naming or reserving went wrong and 2, below, that removal
                        // did, so a failing run tells the two apart.
                        return 1;
                    }
                    // And what a job removes there is its own file.
                    return first.file->Remove() && !job::EntryExists(first.path) &&
                                   job::EntryExists(second.path)
                               ? 0
                               : 2;
                }),
            0)
            << std::oct << mode;
    }
}
#endif

// The job's file is measured and removed as the file it created, never through whatever
// somebody has put at its path or above it since.
TEST(OutputFile, OnlyTheJobsOwnFileIsEverRemoved) {
    TempFolder out;
    // Three bytes, so that its size cannot be mistaken for that of a fresh file, which is 0.
    const std::string victim = out.Touch("victim.txt", 3);
    std::error_code ec;
    job::NewFile outcome = job::NewFile::Failed;

    auto replaced = job::OutputFile::CreateNew(out.Folder() + "a.mp4", outcome, ec);
    ASSERT_TRUE(replaced);
#ifdef _WIN32
    // On Windows nobody can remove or rename it while the job holds it.
    EXPECT_FALSE(std::filesystem::remove(job::PathFromUtf8(replaced->Path()), ec));
    // A successful rename clears the error code, so the check that follows speaks of this call and
    // not of the removal before it.
    std::filesystem::rename(job::PathFromUtf8(replaced->Path()),
                            job::PathFromUtf8(out.Folder() + "moved.mp4"), ec);
    EXPECT_TRUE(ec);
    EXPECT_TRUE(replaced->AtItsPath());
#else
    // Replaced by a folder: left alone.
    std::filesystem::remove(job::PathFromUtf8(replaced->Path()));
    // Elsewhere an open file can lose its name, and a folder now takes that name. An empty folder
    // could be removed by path as easily as a file, so Remove has to recognise that this is not
    // what it created.
    out.MakeFolder("a.mp4");
    EXPECT_FALSE(replaced->AtItsPath());
    EXPECT_FALSE(replaced->Remove());
    EXPECT_TRUE(std::filesystem::is_directory(job::PathFromUtf8(replaced->Path())));
#endif

    // Written, then removed once; a second removal finds nothing of its own.
    auto own = job::OutputFile::CreateNew(out.Folder() + "b.mp4", outcome, ec);
    ASSERT_TRUE(own);
    out.Touch("b.mp4", 5);  // the same file, written by path as a converter would
    // The write went through the path, and the size is read through the object the job holds. Both
    // see 5 bytes because they are the same file.
    EXPECT_EQ(own->Size(ec), 5u);
    EXPECT_TRUE(own->Remove());
    EXPECT_FALSE(job::EntryExists(own->Path()));
    EXPECT_FALSE(own->Remove());

#ifndef _WIN32
    // Swapped for a link to another file: the link and its target stay, and the size read is
    // still the job's own file's.
    auto swapped = job::OutputFile::CreateNew(out.Folder() + "c.mp4", outcome, ec);
    ASSERT_TRUE(swapped);
    // Only the name goes: the job still holds the file, which is why its size can be read further
    // down.
    std::filesystem::remove(job::PathFromUtf8(swapped->Path()));
    std::filesystem::create_symlink(job::PathFromUtf8(victim), job::PathFromUtf8(swapped->Path()));
    EXPECT_FALSE(swapped->AtItsPath());
    EXPECT_FALSE(swapped->Remove());
    // 0 is the job's empty file. Following the link at its path would give the 3 bytes of the
    // victim.
    EXPECT_EQ(swapped->Size(ec), 0u);
    EXPECT_EQ(job::FileSizeOf(victim, ec), 3u);
    EXPECT_TRUE(job::EntryExists(swapped->Path()));

    // Its folder swapped for a link to another folder holding a file of the same name: the
    // job's file goes from the folder it was made in, the other one stays.
    const std::string folder = out.MakeFolder("out");
    auto moved = job::OutputFile::CreateNew(folder + "/d.mp4", outcome, ec);
    ASSERT_TRUE(moved);
    const std::string elsewhere = out.MakeFolder("elsewhere");
    out.Touch("elsewhere/d.mp4", 4);
    // From here on the path the job was given leads through the link to the other folder's d.mp4,
    // while the job's own file sits in "out-moved".
    std::filesystem::rename(job::PathFromUtf8(folder), job::PathFromUtf8(folder + "-moved"));
    std::filesystem::create_directory_symlink(job::PathFromUtf8(elsewhere),
                                              job::PathFromUtf8(folder));
    // Removal succeeds although the stored path now names another file, so it has to work from the
    // folder the file was created in and not look the path up again.
    EXPECT_TRUE(moved->Remove());
    EXPECT_FALSE(job::EntryExists(folder + "-moved/d.mp4"));
    // The 4 bytes show that the file of the same name was neither removed nor emptied.
    EXPECT_EQ(job::FileSizeOf(elsewhere + "/d.mp4", ec), 4u);
#endif
}

// A folder of the job's own is made only where nothing was, for its owner alone; files made
// through it land in it whatever has been put at its path since, and it is removed only while
// it is still the one made.
TEST(OwnFolder, MadeWhereNothingWasAndRemovedOnlyWhileItIsItself) {
    TempFolder out;
    std::error_code ec;
    job::NewFile outcome = job::NewFile::Failed;
    out.Touch("taken");
    EXPECT_FALSE(job::OwnFolder::CreateNew(out.Folder() + "taken", outcome, ec));
    EXPECT_EQ(outcome, job::NewFile::Taken);
    out.MakeFolder("taken too");
    EXPECT_FALSE(job::OwnFolder::CreateNew(out.Folder() + "taken too", outcome, ec));
    EXPECT_EQ(outcome, job::NewFile::Taken);

    auto own = job::OwnFolder::CreateNew(out.Folder() + "own", outcome, ec);
    ASSERT_TRUE(own);
    EXPECT_EQ(outcome, job::NewFile::Created);
    EXPECT_EQ(own->Path(), out.Folder() + "own");
#ifndef _WIN32
    EXPECT_EQ(std::filesystem::status(job::PathFromUtf8(own->Path())).permissions(),
              std::filesystem::perms::owner_all);
    // Moved away and another folder put at its path: files go into the one made, and the
    // other is never removed.
    std::filesystem::rename(job::PathFromUtf8(own->Path()),
                            job::PathFromUtf8(out.Folder() + "moved"));
    out.MakeFolder("own");
    auto file = job::OutputFile::CreateNew(own->Reach() + "part-1.avi", outcome, ec);
    ASSERT_TRUE(file);
    EXPECT_TRUE(job::EntryExists(out.Folder() + "moved/part-1.avi"));
    EXPECT_FALSE(job::EntryExists(out.Folder() + "own/part-1.avi"));
    EXPECT_TRUE(file->Remove());
    EXPECT_FALSE(own->Remove());
    EXPECT_TRUE(std::filesystem::is_directory(job::PathFromUtf8(out.Folder() + "own")));
#else
    // Nobody renames it while it is held.
    std::filesystem::rename(job::PathFromUtf8(own->Path()),
                            job::PathFromUtf8(out.Folder() + "moved"), ec);
    EXPECT_TRUE(ec);
#endif
    auto kept = job::OwnFolder::CreateNew(out.Folder() + "kept", outcome, ec);
    ASSERT_TRUE(kept);
    out.Touch("kept/left");
    EXPECT_FALSE(kept->Remove());  // only an empty one
    EXPECT_TRUE(job::EntryExists(out.Folder() + "kept/left"));
    std::filesystem::remove(job::PathFromUtf8(out.Folder() + "kept/left"));
    EXPECT_TRUE(kept->Remove());
    EXPECT_FALSE(job::EntryExists(out.Folder() + "kept"));
}

// The input held is the file that was at its path, read through what a converter is handed,
// and never a folder or a pipe.
TEST(HeldInput, TheFileThatWasThere) {
    TempFolder in;
    const std::string input = in.Touch("in.avi", 7);
    auto held = job::HeldInput::Open(input);
    ASSERT_TRUE(held);
    EXPECT_FALSE(job::HeldInput::Open(in.MakeFolder("folder")));
    EXPECT_FALSE(job::HeldInput::Open(in.Folder() + "missing.avi"));
#ifndef _WIN32
    std::filesystem::rename(job::PathFromUtf8(input), job::PathFromUtf8(in.Folder() + "old.avi"));
    in.Touch("in.avi", 3);
    std::error_code ec;
    EXPECT_EQ(job::FileSizeOf("/proc/self/fd/" + std::to_string(held->Descriptor()), ec), 7u);
    const std::string pipe = in.Folder() + "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_FALSE(job::HeldInput::Open(pipe));  // refused at once, not waited on
#else
    // Nobody writes, renames or removes it while it is held.
    std::error_code ec;
    std::filesystem::rename(job::PathFromUtf8(input), job::PathFromUtf8(in.Folder() + "old.avi"),
                            ec);
    EXPECT_TRUE(ec);
    EXPECT_FALSE(std::ofstream(job::PathFromUtf8(input), std::ios::app).is_open());
#endif
}

TEST(OutputNaming, NonAsciiNamesOnTheFileSystem) {
    TempFolder root;
    const std::string folder = root.MakeFolder("вывод 出力");
    TempFolder& out = root;
    // The separator is a wide character on Windows, so it is converted to char before it joins the
    // UTF-8 text.
    out.Touch("вывод 出力" + std::string(1, char(std::filesystem::path::preferred_separator)) +
              "мой клип.mp4");
    // The input lies in the parent folder and is never created. Its name alone matters, and the
    // file already in the output folder makes number 1 the answer.
    const auto result = job::MakeOutputPath(
        {Direction::XvidToVideo, 3, folder, root.Folder() + "мой клип.avi"}, job::EntryExists);
    EXPECT_EQ(result.path, job::WithTrailingSeparator(folder) + "мой клип-(1).mp4");
    const auto reserved =
        job::ReserveOutputPath({Direction::XvidToVideo, 3, folder, root.Folder() + "мой клип.avi"});
    // Naming created nothing, so number 1 is still free here and the reservation can take it.
    EXPECT_TRUE(reserved.reserved);
    EXPECT_TRUE(job::IsOwnRegularFile(reserved.path));
}

}  // namespace
