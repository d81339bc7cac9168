#pragma once

#include <string>
#include <string_view>

// Path text rules. Paths are UTF-8 text in the platform's own form; both styles are
// available everywhere so that each platform's rules can be tested on any machine.
namespace job {

enum class PathStyle { Windows, Posix };

#ifdef _WIN32
inline constexpr PathStyle kNativeStyle = PathStyle::Windows;
#else
inline constexpr PathStyle kNativeStyle = PathStyle::Posix;
#endif

char FolderSeparator(PathStyle style);

// Where a file name starts: after "\", "/" or a drive colon on Windows, after "/" elsewhere.
bool IsNameBoundary(char c, PathStyle style);

// Everything up to and including the last name boundary; empty when there is none.
std::string FolderPart(std::string_view path, PathStyle style = kNativeStyle);

// Everything after the last name boundary.
std::string FileNamePart(std::string_view path, PathStyle style = kNativeStyle);

// The folder with exactly one trailing separator added when it has none; an empty folder
// therefore becomes the root folder (of the current drive, on Windows).
std::string WithTrailingSeparator(std::string_view folder, PathStyle style = kNativeStyle);

}  // namespace job
