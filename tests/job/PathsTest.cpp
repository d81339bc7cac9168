#include <gtest/gtest.h>

#include "Paths.h"

using job::PathStyle;

namespace {

struct PathRow {
    const char* name;
    PathStyle style;
    const char* path;
    const char* folder;
    const char* file;
};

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

}  // namespace
