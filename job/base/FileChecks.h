#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "base/Words.h"

// The few file-system questions a job asks. Paths are UTF-8 text.
namespace job {

// A "does a file exist here" test; naming and the companion check take one so that tests
// can fake any number of taken names.
using FileExistsFn = std::function<bool(const std::string& path)>;

std::filesystem::path PathFromUtf8(const std::string& path);

// True when something that is not a folder exists at path (links are followed).
bool FileExists(const std::string& path);

// True when anything at all is at path: a file, a folder, a link, even one that leads nowhere.
bool EntryExists(const std::string& path);

// True when what path leads to, links followed, is a regular file: not a folder, pipe,
// device or socket, which a converter would wait on or read without end.
bool IsRegularFile(const std::string& path);

// The input box's text as a path: typed or pasted text may bring blanks or a line break at
// its ends, which are dropped, but a file whose name really has them is taken as it is, and
// never another file that the trimmed text happens to name.
std::string InputPathFromText(std::string_view text, const FileExistsFn& exists);

// Said of an input that exists but is not a regular file.
inline constexpr const char* kNotRegularMessage =
    Words::Later("The input is not a regular file: a pipe, device or socket cannot be converted.");

// True when path itself is a regular file (not a link to one).
bool IsOwnRegularFile(const std::string& path);

// The size in bytes of the file at path; on failure ec tells why and the result is 0.
std::uintmax_t FileSizeOf(const std::string& path, std::error_code& ec);

// What a file is at one moment, to learn later whether it changed: its size, the time it was
// last written, and which file it is (device and inode; on Windows the volume's serial number
// and the file's index), so that another file of the same size and time moved in under its
// name is another file (links followed), and when the file last changed in any way (its status
// change time, which nobody can set back), so that one rewritten in place and given its old
// time again is changed too.
struct FileStamp {
    std::uintmax_t size = 0;
    std::filesystem::file_time_type written;
    std::uint64_t device = 0;
    std::uint64_t index = 0;
    std::uint64_t changed = 0;
    bool operator==(const FileStamp&) const = default;
};

// The stamp of the regular file at path; nothing for anything else, or one that cannot be read.
std::optional<FileStamp> StampOf(const std::string& path);

enum class NewFile { Created, Taken, Failed };

// Said of a file name that is not valid text (on Linux, not UTF-8): the program cannot name
// it without naming another file.
inline constexpr const char* kNotTextMessage =
    Words::Later("The file name is not valid text: rename it.");

}  // namespace job
