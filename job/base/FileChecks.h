#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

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

// What a folder's walk needs of an entry, taken as it is: whether it is a link (on Windows also
// a junction or any other reparse point), and whether the system marks it hidden (Windows'
// attribute; elsewhere a leading dot in its name says so, which the caller looks at).
struct EntryMarks {
    bool link = false;
    bool hidden = false;
};
EntryMarks MarksOf(const std::string& path);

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

// What an entry is, taken as it is (no link followed), to learn later whether it is still the
// very file a run made: which file it is (device and inode; on Windows the volume's serial
// number and the file's index), its size, and the times it was last written and made, in the
// platform's own ticks (0: the file system does not keep the time it was made).
struct EntryStamp {
    std::uint64_t device = 0;
    std::uint64_t index = 0;
    std::uintmax_t size = 0;
    std::int64_t written = 0;
    std::int64_t born = 0;
    bool operator==(const EntryStamp&) const = default;
};

// The stamp of the regular file that is itself the entry at path; nothing for a link, a
// folder or anything else, or one that cannot be read.
std::optional<EntryStamp> EntryStampOf(const std::string& path);

// The stamp of the open regular file behind a descriptor (elsewhere than Windows) or a handle
// (Windows), whatever is at its path now.
std::optional<EntryStamp> StampOfOpen(std::intptr_t handle);

// The stamp of the folder that is itself the entry at path (a link to one has none).
std::optional<EntryStamp> FolderStampOf(const std::string& path);

// Removes the folder at path only while it is empty, itself a folder, and its stamp still
// passes `still`.
bool RemoveEmptyFolderIf(const std::string& path,
                         const std::function<bool(const EntryStamp&)>& still);

// Removes the entry at path only while it is a regular file whose stamp still passes
// `still`; nothing else is ever removed. Windows checks and deletes through one handle.
bool RemoveEntryIf(const std::string& path, const std::function<bool(const EntryStamp&)>& still);

// Replaces the file at path with text as a whole: written beside it, flushed and renamed over
// it, so that a crash or a power cut leaves the old text or the new one, never a torn one.
bool ReplaceFileWith(const std::string& path, std::string_view text);

// Flushes what has been written into the file to the disk, so that a power cut keeps it: the
// file open at descriptor where there is one (elsewhere than Windows), else the one at path.
bool FlushFileToDisk(const std::string& path, int descriptor = -1);

// The text of a file that only this user can have written (elsewhere than Windows: owned by
// the user, no link, writable by nobody else); nothing otherwise.
std::optional<std::string> ReadOwnFile(const std::string& path);

// A lock file held for as long as this object lives, so that another process can tell that
// its holder is still running: the system lets it go when the holder ends, however it ends.
class HeldLock {
  public:
    // Takes the lock at path (making the file if it is not there): nothing while another
    // process holds it, or when it cannot be taken.
    static std::unique_ptr<HeldLock> Take(const std::string& path);
    ~HeldLock();
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;
    // Removes the lock file while it is still held, then lets it go.
    void RemoveFile();

  private:
    struct Handle;
    HeldLock(std::string path, std::unique_ptr<Handle> handle);
    std::string path_;
    std::unique_ptr<Handle> handle_;
};

// A folder held open, so that what is made or read in it is there whatever is renamed or
// linked in under its path meanwhile. The folder a person chose is taken as its path leads;
// below it each folder is opened relative to the one above and never through a link (on
// Windows a reparse point is refused, and every folder of the chain stays open without delete
// sharing, so that none of them can be renamed, replaced or removed while it is held).
class HeldFolder {
  public:
    // The folder at path, links followed; nothing with ec on failure.
    static std::shared_ptr<const HeldFolder> Open(const std::string& path, std::error_code& ec);
    // The folder name in parent, made when make and it is missing; nothing when it cannot be
    // had, with in_the_way when something that is not a folder itself (a file, a link) is there.
    static std::shared_ptr<const HeldFolder> Within(std::shared_ptr<const HeldFolder> parent,
                                                    const std::string& name, bool make,
                                                    bool& in_the_way, std::error_code& ec);
    ~HeldFolder();
    HeldFolder(const HeldFolder&) = delete;
    HeldFolder& operator=(const HeldFolder&) = delete;

    // Its path, with its separator.
    const std::string& Path() const { return path_; }
    // The descriptor (elsewhere than Windows) or handle (Windows) it is held by.
    std::intptr_t Native() const { return handle_; }

    // True when anything at all is at name in this folder (no link followed); ec when that
    // cannot be told.
    bool Has(const std::string& name, std::error_code& ec) const;

    // What a folder's listing says of one of its entries.
    enum class Kind { Folder, File, Other, Nowhere };
    struct Entry {
        std::string name;         // UTF-8 where the system's names are UTF-16; else its bytes
        bool link = false;        // a link, or on Windows any reparse point
        bool hidden = false;      // by the system's mark (Windows)
        Kind kind = Kind::Other;  // of what it leads to, links followed within this folder
    };
    // Every entry of this folder but "." and "..", read through the held folder itself; false
    // with ec when it cannot be read (the entries read until then are given).
    bool List(std::vector<Entry>& entries, std::error_code& ec) const;

  private:
    HeldFolder(std::shared_ptr<const HeldFolder> parent, std::string path, std::intptr_t handle);
    std::shared_ptr<const HeldFolder> parent_;  // held for as long as this one is
    std::string path_;
    std::intptr_t handle_;
};

enum class NewFile { Created, Taken, Failed };

// Said of a file name that is not valid text (on Linux, not UTF-8): the program cannot name
// it without naming another file.
inline constexpr const char* kNotTextMessage =
    Words::Later("The file name is not valid text: rename it.");

}  // namespace job
