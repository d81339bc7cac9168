/*
 * Splits path text at its last name boundary and readies a folder for a name to follow, by text
 * alone, without asking the file system. FolderPart and FileNamePart cut at the same NameStart, so
 * their results put together give the path back.
 */
#include "base/Paths.h"

namespace job {

char FolderSeparator(PathStyle style) {
    return style == PathStyle::Windows ? '\\' : '/';
}

bool IsNameBoundary(char c, PathStyle style) {
    if (style == PathStyle::Windows) {
        return c == '\\' || c == '/' || c == ':';
    }
    return c == '/';
}

namespace {

std::string_view::size_type NameStart(std::string_view path, PathStyle style) {
    // i is one past the character tested, so "C:clip.mp4" gives 2 on Windows.
    for (auto i = path.size(); i > 0; --i) {
        if (IsNameBoundary(path[i - 1], style)) {
            return i;
        }
    }
    return 0;
}

}  // namespace

std::string FolderPart(std::string_view path, PathStyle style) {
    return std::string(path.substr(0, NameStart(path, style)));
}

std::string FileNamePart(std::string_view path, PathStyle style) {
    return std::string(path.substr(NameStart(path, style)));
}

std::string WithTrailingSeparator(std::string_view folder, PathStyle style) {
    std::string result(folder);
    // A colon does not count here: "C:" becomes "C:\", the drive's root.
    const bool ends_with_separator =
        !result.empty() && (result.back() == FolderSeparator(style) ||
                            (style == PathStyle::Windows && result.back() == '/'));
    if (!ends_with_separator) {
        result += FolderSeparator(style);
    }
    return result;
}

}  // namespace job
