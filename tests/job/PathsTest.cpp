/*
 * Checks how paths are split and completed under Windows and POSIX rules, how text from the input
 * box becomes a path, and which files may be inputs. The splitting and separator rules work on
 * text alone, so both styles are tested on either platform through an explicit style. The other
 * tests ask the real file system, in a temporary folder, and leave out on Windows what its file
 * names or file types do not allow.
 */
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "base/FileChecks.h"
#include "base/Paths.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

using job::PathStyle;

namespace {

// In each row folder and file put together give back path: the folder part keeps its separator, so
// nothing is lost in the split.
struct PathRow {
    const char* name;
    PathStyle style;
    const char* path;
    const char* folder;
    const char* file;
};

// The drive-relative row has the folder "C:" with no separator. Adding one would name the root of
// the drive instead of its current folder.
const PathRow kPathRows[] = {
    {"windows full path", PathStyle::Windows, "C:\\in\\clip.avi", "C:\\in\\", "clip.avi"},
    {"windows forward slash", PathStyle::Windows, "C:/in/clip.avi", "C:/in/", "clip.avi"},
    {"windows mixed separators", PathStyle::Windows, "C:\\in/sub\\clip.avi", "C:\\in/sub\\",
     "clip.avi"},
    {"windows drive-relative", PathStyle::Windows, "C:clip.avi", "C:", "clip.avi"},
    {"windows program in a root", PathStyle::Windows, "D:\\quarvel.exe", "D:\\", "quarvel.exe"},
    {"windows bare name", PathStyle::Windows, "clip.avi", "", "clip.avi"},
    {"posix full path", PathStyle::Posix, "/home/u/clip.avi", "/home/u/", "clip.avi"},
    {"posix program in the root", PathStyle::Posix, "/quarvel", "/", "quarvel"},
    {"posix backslash is a name character", PathStyle::Posix, "/in/a\\b.avi", "/in/", "a\\b.avi"},
    {"posix colon is a name character", PathStyle::Posix, "/in/a:b.avi", "/in/", "a:b.avi"},
};

TEST(Paths, FolderAndFileNameParts) {
    for (const auto& row : kPathRows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(job::FolderPart(row.path, row.style), row.folder);
        EXPECT_EQ(job::FileNamePart(row.path, row.style), row.file);
    }
}

struct SeparatorRow {
    const char* name;
    PathStyle style;
    const char* folder;
    const char* expected;
};

// An empty folder turns into the root, not the current folder. A bare name such as "clip.avi" has
// an empty folder part, so passing that part through here would change which file is meant.
TEST(Paths, TrailingSeparatorIsAddedOnce) {
    const SeparatorRow rows[] = {
        {"windows folder gains one", PathStyle::Windows, "D:\\out", "D:\\out\\"},
        {"windows root keeps one", PathStyle::Windows, "C:\\", "C:\\"},
        {"windows empty becomes the root", PathStyle::Windows, "", "\\"},
        {"windows forward slash counts", PathStyle::Windows, "D:/out/", "D:/out/"},
        {"posix folder gains one", PathStyle::Posix, "/out", "/out/"},
        {"posix root keeps one", PathStyle::Posix, "/", "/"},
        {"posix empty becomes the root", PathStyle::Posix, "", "/"},
        {"posix backslash is no separator", PathStyle::Posix, "/out\\", "/out\\/"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(job::WithTrailingSeparator(row.folder, row.style), row.expected);
    }
}

// The rules in force where the program runs, without naming a style.
TEST(Paths, NativeRulesOfThisPlatform) {
#ifdef _WIN32
    // With no style given the platform's own rules must apply: both separators and the drive colon
    // count here, while in the other branch a backslash and a colon belong to the name.
    EXPECT_EQ(job::FolderPart("C:\\in/sub\\clip.avi"), "C:\\in/sub\\");
    EXPECT_EQ(job::FileNamePart("C:clip.avi"), "clip.avi");
    EXPECT_EQ(job::WithTrailingSeparator("D:\\out"), "D:\\out\\");
    EXPECT_EQ(job::WithTrailingSeparator(""), "\\");
#else
    EXPECT_EQ(job::FolderPart("/in/a\\b.avi"), "/in/");
    EXPECT_EQ(job::FileNamePart("/in/a:b.avi"), "a:b.avi");
    EXPECT_EQ(job::WithTrailingSeparator("/out"), "/out/");
    EXPECT_EQ(job::WithTrailingSeparator(""), "/");
#endif
}

// The trim is for typed text; a file whose name ends in a blank or a line break is taken as
// it is, never the file that the trimmed text names beside it.
TEST(Paths, TheInputBoxTextNamesTheFileAsItStands) {
    TempFolder folder;
    const std::string plain = folder.Touch("clip.avi");
    struct Row {
        const char* name;
        std::string text;
        bool blank_named_file;  // whether "clip.avi " exists beside "clip.avi"
        std::string expected;
    };
    // The text is tried as it stands first, then with its blanks trimmed, with no step between:
    // "clip.avi" and two blanks gives "clip.avi" even though the name with one blank exists. The
    // last row shows that a path comes back also when no file is there, so the result does not
    // prove that one exists.
    const Row rows[] = {
        {"stray blanks typed", "  " + plain + " \t", false, plain},
        {"a pasted line break", plain + "\n", false, plain},
#ifndef _WIN32  // Windows names never end in a blank
        {"a name that ends in a blank", plain + " ", true, plain + " "},
        {"blanks beyond that name", plain + "  ", true, plain},
#endif
        {"nothing there at all", folder.Folder() + "gone.avi ", false,
         folder.Folder() + "gone.avi"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
#ifndef _WIN32
        // The rows share one folder, so each sets up or removes the neighbour itself and their
        // order does not matter. This must stay out of the Windows build: Windows drops a trailing
        // blank from a name, so the removal would hit "clip.avi" itself.
        if (row.blank_named_file) {
            folder.Touch("clip.avi ");
        } else {
            std::filesystem::remove(job::PathFromUtf8(plain + " "));
        }
#endif
        EXPECT_EQ(job::InputPathFromText(row.text, job::FileExists), row.expected);
    }
}

// Only a regular file, links followed, is an input: a converter would wait on a pipe forever
// and read a device without end.
TEST(Paths, OnlyRegularFilesAreInputs) {
    TempFolder folder;
    const std::string file = folder.Touch("clip.avi", 3);
    EXPECT_TRUE(job::IsRegularFile(file));
    EXPECT_FALSE(job::IsRegularFile(folder.MakeFolder("sub")));
    EXPECT_FALSE(job::IsRegularFile(folder.Folder() + "gone.avi"));
#ifndef _WIN32
    const std::string fifo = folder.Folder() + "fifo.avi";
    // Nobody writes to this pipe, so a check that opened it for reading would hang the test. The
    // answer has to come from the file's type.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_FALSE(job::IsRegularFile(fifo));
    const std::string zero = folder.Folder() + "zero.avi";
    // The link is followed to the device and refused, while the link to a regular file below is
    // accepted: what counts is the target, not the link or the name's ending.
    std::filesystem::create_symlink("/dev/zero", zero);
    EXPECT_FALSE(job::IsRegularFile(zero));
    const std::string link = folder.Folder() + "link.avi";
    std::filesystem::create_symlink(file, link);
    EXPECT_TRUE(job::IsRegularFile(link));
#endif
}

}  // namespace
