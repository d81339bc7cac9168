/*
 * Answers file-system questions about UTF-8 paths and makes a few careful changes on disk, with
 * one implementation for Windows and one for POSIX behind the same functions. Simple tests go
 * through std::filesystem, while stamps are read from a handle or by statx so that a file can be
 * recognised again later. The conditional removals take a fresh stamp, hand it to the caller's
 * test and delete only if that agrees. A HeldFolder keeps its folder open and also keeps alive the
 * parent it was reached through. A HeldLock owns an open, exclusively locked file until it is
 * destroyed or told to remove it.
 */
#include "base/FileChecks.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#endif

#include <fstream>
#include <iterator>

#include "base/LogText.h"
#include "base/Paths.h"

namespace job {

namespace {

// Which file is at path (links followed), and when its contents or its entry last changed:
// false when that cannot be learnt.
bool IdentityOf(const std::filesystem::path& path, FileStamp& stamp) {
#ifdef _WIN32
    // Attribute access is enough for both queries below, and full sharing keeps this short look
    // from getting in the way of other programs. Backup semantics let folders be opened as well.
    const HANDLE file = CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    BY_HANDLE_FILE_INFORMATION information{};
    FILE_BASIC_INFO basic{};
    // The stamp is filled in even when a query fails, so its fields mean something only if the
    // result is true; StampOf drops the stamp otherwise.
    const bool known = GetFileInformationByHandle(file, &information) != 0 &&
                       GetFileInformationByHandleEx(file, FileBasicInfo, &basic, sizeof basic) != 0;
    CloseHandle(file);
    stamp.device = information.dwVolumeSerialNumber;
    // The index comes in two 32-bit halves: high 1 and low 2 give 4294967298. The widening has to
    // come before the shift, because shifting a 32-bit value by 32 is undefined.
    stamp.index = (std::uint64_t(information.nFileIndexHigh) << 32) | information.nFileIndexLow;
    stamp.changed = std::uint64_t(basic.ChangeTime.QuadPart);
    return known;
#else
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        return false;
    }
    stamp.device = std::uint64_t(status.st_dev);
    stamp.index = std::uint64_t(status.st_ino);
    // Seconds and nanoseconds become one count: 2 s and 5 ns give 2000000005. The status-change
    // time also moves when the modification time is set back by hand, so such an edit still shows.
    stamp.changed = std::uint64_t(status.st_ctim.tv_sec) * 1'000'000'000u +
                    std::uint64_t(status.st_ctim.tv_nsec);
    return true;
#endif
}

// A record or lock file is small; anything larger is not one of ours.
constexpr std::uintmax_t kLargestOwnFile = 16 * 1024 * 1024;

#ifdef _WIN32

// Counts steps of 100 ns, whereas the POSIX version counts nanoseconds, so such values can be
// compared only with others from the same platform.
std::int64_t Ticks(const FILETIME& time) {
    return std::int64_t((std::uint64_t(time.dwHighDateTime) << 32) | time.dwLowDateTime);
}

// Of a regular file, or with folder of a folder; never of a link, a junction or a device.
std::optional<EntryStamp> StampFromHandle(HANDLE file, bool folder = false) {
    BY_HANDLE_FILE_INFORMATION information{};
    // Links and devices are refused whatever was asked for; after that the directory bit has to
    // equal folder. Asking for a file and meeting a folder compares true with false and gives no
    // stamp.
    if (!GetFileInformationByHandle(file, &information) ||
        (information.dwFileAttributes & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE)) !=
            0 ||
        ((information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) != folder) {
        return std::nullopt;
    }
    EntryStamp stamp;
    stamp.device = information.dwVolumeSerialNumber;
    stamp.index = (std::uint64_t(information.nFileIndexHigh) << 32) | information.nFileIndexLow;
    stamp.size = (std::uintmax_t(information.nFileSizeHigh) << 32) | information.nFileSizeLow;
    stamp.written = Ticks(information.ftLastWriteTime);
    stamp.born = Ticks(information.ftCreationTime);
    return stamp;
}

// The entry itself: a link or junction at the path is opened, not followed.
HANDLE OpenEntry(const std::string& path, DWORD access) {
    // Backup semantics are what allow a folder to be opened. The caller picks the access:
    // attributes for a stamp, with DELETE added when the same handle is to remove the entry. The
    // caller also closes the handle.
    return CreateFileW(
        PathFromUtf8(path).c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
        nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

bool DeleteThrough(HANDLE file) {
    // The mark is put on the opened file and not on a path, so what goes is what was stamped
    // through this handle, even if the name has come to mean another file. Callers close the
    // handle right after, which lets the removal complete.
    FILE_DISPOSITION_INFO disposition{TRUE};
    return SetFileInformationByHandle(file, FileDispositionInfo, &disposition,
                                      sizeof disposition) != 0;
}

#else

std::int64_t Ticks(const struct statx_timestamp& time) {
    return std::int64_t(time.tv_sec) * 1000000000 + time.tv_nsec;
}

// Of a regular file, or with of_folder of a folder; never of a link or anything else.
std::optional<EntryStamp> StampAt(int folder, const char* name, int flags, bool of_folder = false) {
    struct statx status {};
    // The no-follow flag is added for every caller, so a link is described as itself and then
    // fails the type test. With AT_EMPTY_PATH in flags and an empty name, folder is itself the
    // thing described.
    if (::statx(folder, name, flags | AT_SYMLINK_NOFOLLOW, STATX_BASIC_STATS | STATX_BTIME,
                &status) != 0 ||
        !(of_folder ? S_ISDIR(status.stx_mode) : S_ISREG(status.stx_mode))) {
        return std::nullopt;
    }
    EntryStamp stamp;
    stamp.device = std::uint64_t(makedev(status.stx_dev_major, status.stx_dev_minor));
    stamp.index = status.stx_ino;
    stamp.size = status.stx_size;
    stamp.written = Ticks(status.stx_mtime);
    // Not every file system records a creation time; the mask tells whether this one did. A born
    // of 0 therefore means unknown, not a moment in time.
    stamp.born = (status.stx_mask & STATX_BTIME) != 0 ? Ticks(status.stx_btime) : 0;
    return stamp;
}

// The folder of path, held as a place, and the entry's name in it.
int OpenFolderOf(const std::string& path, std::string& name) {
    // "/a/b.txt" splits into "/a/" and "b.txt", and a bare "b.txt" into "." and "b.txt". Keeping
    // the slash makes "/b.txt" open the root instead of an empty path. The caller owns the
    // returned descriptor, which is negative on failure.
    const auto slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    name = slash == std::string::npos ? path : path.substr(slash + 1);
    return ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
}

#endif

}  // namespace

std::filesystem::path PathFromUtf8(const std::string& path) {
#ifdef _WIN32
    // Bytes that are not UTF-8 (only a hand-made record can hold them) name no Windows file:
    // the empty path, which every call refuses, rather than an exception.
    try {
        // The char8_t string tells the constructor that the bytes are UTF-8; a plain char string
        // would be read in the system's narrow encoding and garble names outside ASCII.
        return std::filesystem::path(std::u8string(path.begin(), path.end()));
    } catch (const std::exception&) {
        return {};
    }
#else
    // POSIX names are plain bytes, so they pass through unchanged and unchecked.
    return std::filesystem::path(path);
#endif
}

bool FileExists(const std::string& path) {
    if (path.empty()) {
        return false;
    }
    std::error_code ec;
    const auto status = std::filesystem::status(PathFromUtf8(path), ec);
    // Devices and sockets count as files here, and a link counts by its target, so a dangling one
    // does not exist. A status that cannot be read gives false, the opposite of what EntryExists
    // answers.
    return !ec && std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

bool EntryExists(const std::string& path) {
    if (path.empty()) {
        return false;
    }
    std::error_code ec;
    // The link itself is looked at, so a dangling link takes its name here although FileExists
    // says nothing is there.
    const auto status = std::filesystem::symlink_status(PathFromUtf8(path), ec);
    // A status that cannot be read counts as taken: nothing is handed out that may be there.
    return status.type() != std::filesystem::file_type::not_found;
}

bool IsRegularFile(const std::string& path) {
    std::error_code ec;
    // A failed status has a type other than regular, so ec needs no separate check. Links are
    // followed: a link to a regular file passes here but not in IsOwnRegularFile.
    return !path.empty() && std::filesystem::status(PathFromUtf8(path), ec).type() ==
                                std::filesystem::file_type::regular;
}

// The stamp is put together from several queries, and if one of them fails there is no stamp at
// all, so callers never compare a half-filled one.
std::optional<FileStamp> StampOf(const std::string& path) {
    if (path.empty()) {
        return std::nullopt;
    }
    const std::filesystem::path at = PathFromUtf8(path);
    std::error_code ec;
    // The type is settled first because the standard leaves the size of a folder to the
    // implementation.
    if (std::filesystem::status(at, ec).type() != std::filesystem::file_type::regular) {
        return std::nullopt;
    }
    FileStamp stamp;
    stamp.size = std::filesystem::file_size(at, ec);
    if (ec) {
        return std::nullopt;
    }
    stamp.written = std::filesystem::last_write_time(at, ec);
    if (ec || !IdentityOf(at, stamp)) {
        return std::nullopt;
    }
    return stamp;
}

std::string InputPathFromText(std::string_view text, const FileExistsFn& exists) {
#ifdef _WIN32
    // Windows names never end in a blank: it drops trailing blanks from a name it is given,
    // so the text as it stands and the trimmed text name the same file there.
    (void)exists;
#else
    const std::string as_it_stands(text);
    // A trailing blank can be part of a name here. The text "a.avi " keeps its blank if exists
    // finds such a file, and only otherwise is the trimmed form used.
    if (exists(as_it_stands)) {
        return as_it_stands;
    }
#endif
    // The trimmed path is returned without asking exists, so a result does not mean that the file
    // is there.
    return std::string(TrimControl(text));
}

// Marks that cannot be read keep their default values, and no error is reported. The hidden mark
// is filled in only on Windows.
EntryMarks MarksOf(const std::string& path) {
    EntryMarks marks;
#ifdef _WIN32
    const DWORD attributes = ::GetFileAttributesW(PathFromUtf8(path).c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) {
        marks.link = (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
        marks.hidden = (attributes & FILE_ATTRIBUTE_HIDDEN) != 0;
    }
#else
    std::error_code error;
    marks.link = std::filesystem::is_symlink(std::filesystem::symlink_status(path, error));
#endif
    return marks;
}

bool IsOwnRegularFile(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::symlink_status(PathFromUtf8(path), ec).type() ==
                                std::filesystem::file_type::regular;
}

std::uintmax_t FileSizeOf(const std::string& path, std::error_code& ec) {
    const auto size = std::filesystem::file_size(PathFromUtf8(path), ec);
    // On failure file_size returns the largest possible value, which is turned into 0. As an empty
    // file also gives 0, only ec tells the two apart.
    return ec ? 0 : size;
}

#ifdef _WIN32

// The entry is let go again before returning, so the stamp describes one moment and nothing keeps
// the file from changing afterwards.
std::optional<EntryStamp> EntryStampOf(const std::string& path) {
    const HANDLE entry = OpenEntry(path, FILE_READ_ATTRIBUTES);
    if (entry == INVALID_HANDLE_VALUE) {
        return std::nullopt;
    }
    const std::optional<EntryStamp> stamp = StampFromHandle(entry);
    CloseHandle(entry);
    return stamp;
}

// The handle is only borrowed: it stays open and remains the caller's to close.
std::optional<EntryStamp> StampOfOpen(std::intptr_t handle) {
    return StampFromHandle(reinterpret_cast<HANDLE>(handle));
}

std::optional<EntryStamp> FolderStampOf(const std::string& path) {
    const HANDLE entry = OpenEntry(path, FILE_READ_ATTRIBUTES);
    if (entry == INVALID_HANDLE_VALUE) {
        return std::nullopt;
    }
    const std::optional<EntryStamp> stamp = StampFromHandle(entry, true);
    CloseHandle(entry);
    return stamp;
}

bool RemoveEmptyFolderIf(const std::string& path,
                         const std::function<bool(const EntryStamp&)>& still) {
    // Delete access is asked for at once so that one handle serves for the stamp, the caller's
    // test and the deletion. An entry swapped in under the same name in between is not touched.
    const HANDLE entry = OpenEntry(path, DELETE | FILE_READ_ATTRIBUTES);
    if (entry == INVALID_HANDLE_VALUE) {
        return false;
    }
    const std::optional<EntryStamp> stamp = StampFromHandle(entry, true);
    // The system deletes a folder only while it is empty.
    const bool removed = stamp && still(*stamp) && DeleteThrough(entry);
    CloseHandle(entry);
    return removed;
}

bool RemoveEntryIf(const std::string& path, const std::function<bool(const EntryStamp&)>& still) {
    const HANDLE entry = OpenEntry(path, DELETE | FILE_READ_ATTRIBUTES);
    if (entry == INVALID_HANDLE_VALUE) {
        return false;
    }
    const std::optional<EntryStamp> stamp = StampFromHandle(entry);
    // The order matters: still is called only with a real stamp, and nothing is deleted unless it
    // agrees. A link, folder or device gives no stamp and stays where it is.
    const bool removed = stamp && still(*stamp) && DeleteThrough(entry);
    CloseHandle(entry);
    return removed;
}

// The new text goes to a file beside the target and is moved over it only when complete and
// flushed, so a failed write leaves the old contents at path. A ".new" file left from before is
// overwritten.
bool ReplaceFileWith(const std::string& path, std::string_view text) {
    const std::string beside = path + ".new";
    // With no sharing, a second writer cannot open the same side file while this one is filling
    // it.
    const HANDLE file = CreateFileW(PathFromUtf8(beside).c_str(), GENERIC_WRITE, 0, nullptr,
                                    CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    DWORD written = 0;
    const bool whole = WriteFile(file, text.data(), DWORD(text.size()), &written, nullptr) &&
                       written == text.size() && FlushFileBuffers(file);
    CloseHandle(file);
    // A short or unflushed write stops here, before the target is touched. Write-through makes the
    // call wait until the move itself has reached the disk.
    return whole && MoveFileExW(PathFromUtf8(beside).c_str(), PathFromUtf8(path).c_str(),
                                MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

// The descriptor argument is ignored on this platform; the file is opened anew by its path.
bool FlushFileToDisk(const std::string& path, int) {
    // Flushing asks for a handle that may write; the writer's own shares writing.
    const HANDLE file = CreateFileW(PathFromUtf8(path).c_str(), GENERIC_WRITE,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    const bool flushed = FlushFileBuffers(file) != 0;
    CloseHandle(file);
    return flushed;
}

std::optional<std::string> ReadOwnFile(const std::string& path) {
    const std::optional<EntryStamp> stamp = EntryStampOf(path);
    // The stamp is missing for links, folders and devices, which refuses them before anything is
    // read. The limit is 16777216 bytes, and a file of exactly that size is still accepted.
    if (!stamp || stamp->size > kLargestOwnFile) {
        return std::nullopt;
    }
    std::ifstream in(PathFromUtf8(path), std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

namespace {

constexpr DWORD kHeldAccess = FILE_LIST_DIRECTORY | FILE_TRAVERSE | FILE_READ_ATTRIBUTES;
// Read and write sharing, never delete: nobody renames, replaces or removes it meanwhile (a
// handle's sharing counts only with read, write or delete access, hence the listing access).
constexpr DWORD kHeldSharing = FILE_SHARE_READ | FILE_SHARE_WRITE;

std::string Utf8OfWide(const wchar_t* text, int length) {
    // The first call only measures and the second one fills the buffer. The error flag makes an
    // unpaired surrogate fail instead of turning into a replacement character, which could make
    // the result look like some other valid name.
    const int size = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text, length, nullptr, 0,
                                         nullptr, nullptr);
    if (size <= 0) {
        return "\xff";  // not valid UTF-16: never a name of valid text
    }
    std::string utf8(std::size_t(size), '\0');
    WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text, length, utf8.data(), size, nullptr,
                        nullptr);
    return utf8;
}

// Has to be called straight after the failing call, since a later system call may overwrite the
// thread's last error.
std::error_code LastError() {
    return std::error_code(int(GetLastError()), std::system_category());
}

}  // namespace

std::shared_ptr<const HeldFolder> HeldFolder::Open(const std::string& path, std::error_code& ec) {
    ec.clear();
    // An empty path means the current folder. The separator at the end matters because Within and
    // Has append a name directly to this text.
    const std::string at = path.empty() ? std::string(".\\") : WithTrailingSeparator(path);
    HANDLE folder = CreateFileW(PathFromUtf8(at).c_str(), kHeldAccess, kHeldSharing, nullptr,
                                OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (folder == INVALID_HANDLE_VALUE) {
        // A drop folder (write, no listing): held without sharing terms, as a place.
        folder = CreateFileW(PathFromUtf8(at).c_str(), FILE_TRAVERSE | FILE_READ_ATTRIBUTES,
                             kHeldSharing | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                             FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    }
    if (folder == INVALID_HANDLE_VALUE) {
        ec = LastError();
        return nullptr;
    }
    BY_HANDLE_FILE_INFORMATION information{};
    // Backup semantics open folders but do not insist on one, so the directory bit is checked on
    // the handle.
    if (!GetFileInformationByHandle(folder, &information) ||
        (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
        ec = std::make_error_code(std::errc::not_a_directory);
        CloseHandle(folder);
        return nullptr;
    }
    return std::shared_ptr<const HeldFolder>(
        new HeldFolder(nullptr, at, reinterpret_cast<std::intptr_t>(folder)));
}

// There are three outcomes: a held folder; null with in_the_way set, when something that is not a
// plain folder has the name; or null with ec telling why. With make, a folder that is already
// there is accepted like a new one.
std::shared_ptr<const HeldFolder> HeldFolder::Within(std::shared_ptr<const HeldFolder> parent,
                                                     const std::string& name, bool make,
                                                     bool& in_the_way, std::error_code& ec) {
    in_the_way = false;
    ec.clear();
    const std::string path = parent->Path() + name;
    const std::wstring wide = PathFromUtf8(path).wstring();
    std::error_code made_error;
    // The already-exists error also appears when a file has the name; the opening below tells the
    // cases apart. Any other error is only remembered, because the folder may be there and open
    // well even though creating it was refused.
    if (make && !CreateDirectoryW(wide.c_str(), nullptr) &&
        GetLastError() != ERROR_ALREADY_EXISTS) {
        made_error = LastError();
    }
    // The entry itself: a junction or link is opened as it is, and refused.
    const HANDLE folder =
        CreateFileW(wide.c_str(), kHeldAccess, kHeldSharing, nullptr, OPEN_EXISTING,
                    FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (folder == INVALID_HANDLE_VALUE) {
        // The error is saved first because the attribute query may overwrite it. A plain folder
        // that exists but cannot be opened is not in the way: it is reported through ec, and a
        // failed creation takes precedence as the reason.
        const std::error_code open_error = LastError();
        const DWORD attributes = GetFileAttributesW(wide.c_str());
        in_the_way = attributes != INVALID_FILE_ATTRIBUTES &&
                     ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0 ||
                      (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0);
        if (!in_the_way) {
            ec = made_error ? made_error : open_error;
        }
        return nullptr;
    }
    BY_HANDLE_FILE_INFORMATION information{};
    // With these flags a file, junction or link opens too, so the handle is asked what it really
    // is. A query that fails is treated as something in the way.
    if (!GetFileInformationByHandle(folder, &information) ||
        (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 ||
        (information.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
        CloseHandle(folder);
        in_the_way = true;
        return nullptr;
    }
    // The child takes over the pointer to its parent, so the whole chain up to the folder from
    // Open stays held for as long as the deepest folder is in use.
    return std::shared_ptr<const HeldFolder>(
        new HeldFolder(std::move(parent), path + "\\", reinterpret_cast<std::intptr_t>(folder)));
}

// The handle is closed before the members are destroyed, so a child is released before the parent
// that it keeps alive.
HeldFolder::~HeldFolder() {
    CloseHandle(reinterpret_cast<HANDLE>(handle_));
}

bool HeldFolder::Has(const std::string& name, std::error_code& ec) const {
    ec.clear();
    // The attributes of the entry itself, a link's own; every folder on the way is held, so
    // the path leads into this very folder.
    if (GetFileAttributesW(PathFromUtf8(path_ + name).c_str()) != INVALID_FILE_ATTRIBUTES) {
        return true;
    }
    const DWORD error = GetLastError();
    // Only this error proves that the name is free. After any other, such as denied access, the
    // answer is true with ec set, so a caller that looks at the result alone treats the name as
    // taken.
    if (error == ERROR_FILE_NOT_FOUND) {
        return false;
    }
    ec = std::error_code(int(error), std::system_category());
    return true;
}

bool HeldFolder::List(std::vector<Entry>& entries, std::error_code& ec) const {
    ec.clear();
    const HANDLE folder = reinterpret_cast<HANDLE>(handle_);
    // Listed through the handle itself, so that it is this very folder that is read.
    std::vector<unsigned char> buffer(64 * 1024);
    // The restart class makes the first call begin at the first entry, and later calls go on from
    // there. Without it, a second List on the same handle would start where the previous one
    // stopped.
    FILE_INFO_BY_HANDLE_CLASS kind = FileIdBothDirectoryRestartInfo;
    while (GetFileInformationByHandleEx(folder, kind, buffer.data(), DWORD(buffer.size()))) {
        kind = FileIdBothDirectoryInfo;
        std::size_t at = 0;
        while (true) {
            const auto* information =
                reinterpret_cast<const FILE_ID_BOTH_DIR_INFO*>(buffer.data() + at);
            // The length is in bytes and the name has no terminating null: 10 bytes are 5
            // characters of 2 bytes.
            const int length = int(information->FileNameLength / sizeof(wchar_t));
            const std::wstring_view wide(information->FileName, std::size_t(length));
            if (wide != L"." && wide != L"..") {
                Entry entry;
                entry.name = Utf8OfWide(information->FileName, length);
                const DWORD attributes = information->FileAttributes;
                entry.link = (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
                entry.hidden = (attributes & FILE_ATTRIBUTE_HIDDEN) != 0;
                if (!entry.link) {
                    entry.kind = (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? Kind::Folder
                                 : (attributes & FILE_ATTRIBUTE_DEVICE) != 0  ? Kind::Other
                                                                              : Kind::File;
                } else {
                    // Opened without the reparse flag, so the link is followed: kind describes the
                    // target while link stays true. A target that cannot be opened or queried is
                    // listed as Nowhere.
                    const HANDLE target =
                        CreateFileW(PathFromUtf8(path_ + entry.name).c_str(), FILE_READ_ATTRIBUTES,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
                    BY_HANDLE_FILE_INFORMATION led{};
                    if (target == INVALID_HANDLE_VALUE) {
                        entry.kind = Kind::Nowhere;
                    } else {
                        entry.kind = !GetFileInformationByHandle(target, &led) ? Kind::Nowhere
                                     : (led.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0
                                         ? Kind::Folder
                                         : Kind::File;
                        CloseHandle(target);
                    }
                }
                entries.push_back(std::move(entry));
            }
            if (information->NextEntryOffset == 0) {
                break;
            }
            // The offset counts from the current record, not from the start of the buffer: steps
            // of 112 and then 120 lead to positions 112 and 232. An offset of 0 marks the last
            // record.
            at += information->NextEntryOffset;
        }
    }
    // The loop ends only when a call fails, and running out of entries is the normal way to fail.
    // On any other error, the entries already appended stay in the caller's vector.
    if (GetLastError() != ERROR_NO_MORE_FILES) {
        ec = LastError();
        return false;
    }
    return true;
}

struct HeldLock::Handle {
    HANDLE file = INVALID_HANDLE_VALUE;
};

std::unique_ptr<HeldLock> HeldLock::Take(const std::string& path) {
    // Shared with nobody: while its holder runs, every other opening fails.
    auto handle = std::make_unique<Handle>();
    // Creates the file if it is missing and keeps the contents it already has. DELETE access is
    // part of this opening because RemoveFile works through this handle; with nothing shared, a
    // second one could not be opened.
    handle->file =
        CreateFileW(PathFromUtf8(path).c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, 0, nullptr,
                    OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle->file == INVALID_HANDLE_VALUE) {
        return nullptr;
    }
    // A link at the path was opened as itself and gives no stamp, so it is refused here, as a
    // folder or device would be.
    if (!StampFromHandle(handle->file)) {
        CloseHandle(handle->file);
        return nullptr;
    }
    return std::unique_ptr<HeldLock>(new HeldLock(path, std::move(handle)));
}

// Ends the lock but leaves the file on disk; only RemoveFile deletes it.
HeldLock::~HeldLock() {
    if (handle_->file != INVALID_HANDLE_VALUE) {
        CloseHandle(handle_->file);
    }
}

void HeldLock::RemoveFile() {
    if (handle_->file != INVALID_HANDLE_VALUE) {
        // The file is marked while it is still held exclusively. Resetting the handle afterwards
        // makes a repeated call and the destructor do nothing.
        DeleteThrough(handle_->file);
        CloseHandle(handle_->file);
        handle_->file = INVALID_HANDLE_VALUE;
    }
}

#else

std::optional<EntryStamp> EntryStampOf(const std::string& path) {
    return path.empty() ? std::nullopt : StampAt(AT_FDCWD, path.c_str(), 0);
}

std::optional<EntryStamp> StampOfOpen(std::intptr_t handle) {
    // The empty name together with AT_EMPTY_PATH makes statx describe the open descriptor itself,
    // which stays the caller's.
    return StampAt(int(handle), "", AT_EMPTY_PATH);
}

std::optional<EntryStamp> FolderStampOf(const std::string& path) {
    return path.empty() ? std::nullopt : StampAt(AT_FDCWD, path.c_str(), 0, true);
}

bool RemoveEmptyFolderIf(const std::string& path,
                         const std::function<bool(const EntryStamp&)>& still) {
    std::string name;
    const int folder = OpenFolderOf(path, name);
    if (folder < 0) {
        return false;
    }
    // The stamp and the removal both name the entry relative to the one held folder descriptor, so
    // renaming a folder along the path in between cannot lead them to different folders.
    const std::optional<EntryStamp> stamp = StampAt(folder, name.c_str(), 0, true);
    // The system removes a folder only while it is empty.
    const bool removed =
        stamp && still(*stamp) && ::unlinkat(folder, name.c_str(), AT_REMOVEDIR) == 0;
    ::close(folder);
    return removed;
}

bool RemoveEntryIf(const std::string& path, const std::function<bool(const EntryStamp&)>& still) {
    std::string name;
    const int folder = OpenFolderOf(path, name);
    if (folder < 0) {
        return false;
    }
    const std::optional<EntryStamp> stamp = StampAt(folder, name.c_str(), 0);
    // Without AT_REMOVEDIR, unlinkat refuses folders. As the operands run from left to right,
    // still sees only real stamps and has the last word before the removal.
    const bool removed = stamp && still(*stamp) && ::unlinkat(folder, name.c_str(), 0) == 0;
    ::close(folder);
    return removed;
}

bool FlushFileToDisk(const std::string& path, int descriptor) {
    // A descriptor that is passed in is flushed and left open, and path is not looked at. With a
    // negative one the file is opened here; reading access is enough for fsync, unlike on Windows.
    if (descriptor >= 0) {
        return ::fsync(descriptor) == 0;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool flushed = ::fsync(fd) == 0;
    ::close(fd);
    return flushed;
}

bool ReplaceFileWith(const std::string& path, std::string_view text) {
    const std::string beside = path + ".new";
    // O_NOFOLLOW refuses a link at the side path, so the text cannot end up in the file it points
    // to. The mode applies only when the file is created: its owner alone may read and write it.
    const int fd =
        ::open(beside.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        return false;
    }
    std::size_t done = 0;
    while (done < text.size()) {
        // One call may take only part of the text: if 4 of 10 bytes are taken, the next call
        // offers the other 6. An interrupted call is repeated, and any other failure leaves done
        // short, which makes whole false.
        const ssize_t written = ::write(fd, text.data() + done, text.size() - done);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            break;
        }
        done += std::size_t(written);
    }
    // The contents have to be on disk before the rename; otherwise a power cut could leave the new
    // name pointing at incomplete text.
    const bool whole = done == text.size() && ::fsync(fd) == 0;
    ::close(fd);
    // The rename swaps the name in one step, so whoever opens path gets either the old text or the
    // new one, whole.
    if (!whole || ::rename(beside.c_str(), path.c_str()) != 0) {
        return false;
    }
    // The rename is the folder's change: flushed too, so that a power cut keeps the new text.
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const int at = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // By now the new text is in place, so whether the folder can be opened and flushed does not
    // change the result.
    if (at >= 0) {
        ::fsync(at);
        ::close(at);
    }
    return true;
}

std::optional<std::string> ReadOwnFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    struct stat status {};
    std::optional<std::string> text;
    // The checks run on the open descriptor, so the file that is checked is the file that is read.
    // It must be regular, belong to the effective user, be closed to writing by group and others,
    // and respect the size limit: mode 0644 passes, 0664 does not.
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == ::geteuid() &&
        (status.st_mode & (S_IWGRP | S_IWOTH)) == 0 &&
        std::uintmax_t(status.st_size) <= kLargestOwnFile) {
        // Set before reading, so an empty file gives an empty string, which callers can tell from
        // the nullopt of a refused or unreadable one.
        text.emplace();
        char chunk[4096];
        ssize_t got = 0;
        while ((got = ::read(fd, chunk, sizeof chunk)) != 0) {
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got < 0) {
                // A read error drops what was collected so far: the caller gets the whole text or
                // nothing.
                text.reset();
                break;
            }
            text->append(chunk, std::size_t(got));
        }
    }
    ::close(fd);
    return text;
}

namespace {

// Held descriptors stay above the standard three and the ones a converter inherits.
int Raised(int fd) {
    // A descriptor 3 is copied to the lowest free number from 10 upwards and the original closed,
    // while 12 is returned as it is. A negative value passes through, so the result of open can be
    // handed in directly.
    if (fd < 0 || fd >= 10) {
        return fd;
    }
    const int raised = ::fcntl(fd, F_DUPFD_CLOEXEC, 10);
    ::close(fd);
    return raised;
}

std::error_code Errno(int error) {
    return std::error_code(error, std::generic_category());
}

}  // namespace

std::shared_ptr<const HeldFolder> HeldFolder::Open(const std::string& path, std::error_code& ec) {
    ec.clear();
    // An empty path means the current folder, and the slash at the end lets names be appended
    // directly to Path().
    const std::string at = path.empty() ? std::string("./") : WithTrailingSeparator(path);
    // Held as a place, not opened for reading: a drop folder (write and search) is one too.
    const int fd = Raised(::open(at.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (fd < 0) {
        ec = Errno(errno);
        return nullptr;
    }
    return std::shared_ptr<const HeldFolder>(new HeldFolder(nullptr, at, fd));
}

std::shared_ptr<const HeldFolder> HeldFolder::Within(std::shared_ptr<const HeldFolder> parent,
                                                     const std::string& name, bool make,
                                                     bool& in_the_way, std::error_code& ec) {
    in_the_way = false;
    ec.clear();
    const int above = int(parent->Native());
    int made_error = 0;
    // An existing entry of any kind gives EEXIST, and the opening below decides whether it is a
    // folder. Other errors are kept for later, since the folder may still be there. The umask
    // narrows the mode 0777.
    if (make && ::mkdirat(above, name.c_str(), 0777) != 0 && errno != EEXIST) {
        made_error = errno;
    }
    // Opened relative to the parent's descriptor, so a parent that has been renamed still leads to
    // the right child. A link is refused rather than followed, even if it points to a folder.
    const int fd =
        Raised(::openat(above, name.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat status {};
    if (fd < 0 || ::fstat(fd, &status) != 0 || !S_ISDIR(status.st_mode)) {
        // Saved before close and fstatat can change errno.
        const int open_error = errno;
        if (fd >= 0) {
            ::close(fd);
        }
        // Whatever is found under the name counts as in the way; ec is set only when nothing is
        // found there.
        in_the_way = ::fstatat(above, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0;
        if (!in_the_way) {
            ec = Errno(made_error != 0 ? made_error : open_error);
        }
        return nullptr;
    }
    // Built before the constructor call because parent is moved from there, and the order in which
    // arguments are evaluated is not fixed.
    std::string path = parent->Path() + name + "/";
    return std::shared_ptr<const HeldFolder>(
        new HeldFolder(std::move(parent), std::move(path), fd));
}

HeldFolder::~HeldFolder() {
    ::close(int(handle_));
}

bool HeldFolder::Has(const std::string& name, std::error_code& ec) const {
    ec.clear();
    struct stat status {};
    if (::fstatat(int(handle_), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0) {
        return true;
    }
    // Only a missing entry makes the name free. Other errors answer true with ec set, as in the
    // Windows version.
    if (errno == ENOENT) {
        return false;
    }
    ec = Errno(errno);
    return true;
}

bool HeldFolder::List(std::vector<Entry>& entries, std::error_code& ec) const {
    ec.clear();
    // "." of the held folder is that very folder, whatever is at its path now.
    const int fd = ::openat(int(handle_), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // On success the stream owns fd, and closedir closes it too. On failure fd is still ours,
    // which is why it is closed below, after errno has been stored.
    DIR* const folder = fd < 0 ? nullptr : ::fdopendir(fd);
    if (folder == nullptr) {
        ec = Errno(errno);
        if (fd >= 0) {
            ::close(fd);
        }
        return false;
    }
    const int at = ::dirfd(folder);
    const auto kind_of = [](mode_t mode) {
        return S_ISDIR(mode) ? Kind::Folder : S_ISREG(mode) ? Kind::File : Kind::Other;
    };
    while (true) {
        // readdir returns null both at the end and on an error, and only errno tells them apart.
        // It is cleared on every round because the fstatat calls in the loop may have set it.
        errno = 0;
        const struct dirent* read = ::readdir(folder);
        if (read == nullptr) {
            break;
        }
        const std::string_view name(read->d_name);
        if (name == "." || name == "..") {
            continue;
        }
        Entry entry;
        entry.name = std::string(name);
        unsigned char type = read->d_type;
        struct stat status {};
        // Some file systems do not report a type with the name, so it is looked up. An entry whose
        // status cannot be read, perhaps because it has just vanished, is still listed, as
        // Nowhere.
        if (type == DT_UNKNOWN) {
            if (::fstatat(at, read->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0) {
                entry.kind = Kind::Nowhere;
                entries.push_back(std::move(entry));
                continue;
            }
            // Sockets, pipes and devices stay DT_UNKNOWN, which ends as Kind::Other below.
            type = S_ISLNK(status.st_mode) ? DT_LNK
                   : S_ISDIR(status.st_mode) ? DT_DIR
                   : S_ISREG(status.st_mode) ? DT_REG
                                             : DT_UNKNOWN;
        }
        entry.link = type == DT_LNK;
        if (entry.link) {
            // Without the no-follow flag this describes the target: a link to a folder becomes a
            // Folder with link set, and a dangling one becomes Nowhere.
            entry.kind = ::fstatat(at, read->d_name, &status, 0) == 0 ? kind_of(status.st_mode)
                                                                      : Kind::Nowhere;
        } else {
            entry.kind = type == DT_DIR ? Kind::Folder : type == DT_REG ? Kind::File : Kind::Other;
        }
        entries.push_back(std::move(entry));
    }
    // Taken before closedir, which may change errno. As on Windows, entries appended before an
    // error stay in the vector.
    const int error = errno;
    ::closedir(folder);
    if (error != 0) {
        ec = Errno(error);
        return false;
    }
    return true;
}

struct HeldLock::Handle {
    int fd = -1;
};

std::unique_ptr<HeldLock> HeldLock::Take(const std::string& path) {
    auto handle = std::make_unique<Handle>();
    // The file is created if missing and not truncated, so its existing contents survive the
    // attempt to lock it.
    handle->fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (handle->fd < 0) {
        return nullptr;
    }
    // The lock is the open file's, and goes when its holder ends. A file locked just after
    // its holder removed it is no longer the one at the path: that lock means nothing.
    struct stat held {};
    struct stat there {};
    // The attempt does not wait: if another holder has the lock, the result is null at once.
    // Device and inode are compared together because an inode number is unique only within one
    // file system.
    if (::flock(handle->fd, LOCK_EX | LOCK_NB) != 0 || ::fstat(handle->fd, &held) != 0 ||
        ::lstat(path.c_str(), &there) != 0 || held.st_dev != there.st_dev ||
        held.st_ino != there.st_ino) {
        ::close(handle->fd);
        return nullptr;
    }
    return std::unique_ptr<HeldLock>(new HeldLock(path, std::move(handle)));
}

HeldLock::~HeldLock() {
    if (handle_->fd >= 0) {
        ::close(handle_->fd);
    }
}

void HeldLock::RemoveFile() {
    // The name is removed while the lock is still held; closing first would let another process
    // lock the file just before it disappears. The reset to -1 leaves nothing for the destructor
    // to close.
    if (handle_->fd >= 0) {
        ::unlink(path_.c_str());
        ::close(handle_->fd);
        handle_->fd = -1;
    }
}

#endif

// Takes ownership of an already open handle, a HANDLE or a descriptor depending on the platform,
// which the destructor closes. The parent is null for a folder that came from Open.
HeldFolder::HeldFolder(std::shared_ptr<const HeldFolder> parent, std::string path,
                       std::intptr_t handle)
    : parent_(std::move(parent)), path_(std::move(path)), handle_(handle) {}

HeldLock::HeldLock(std::string path, std::unique_ptr<Handle> handle)
    : path_(std::move(path)), handle_(std::move(handle)) {}

}  // namespace job
