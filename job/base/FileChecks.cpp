#include "base/FileChecks.h"

#ifdef _WIN32
#include <windows.h>
#else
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

namespace job {

namespace {

// Which file is at path (links followed), and when its contents or its entry last changed:
// false when that cannot be learnt.
bool IdentityOf(const std::filesystem::path& path, FileStamp& stamp) {
#ifdef _WIN32
    const HANDLE file = CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    BY_HANDLE_FILE_INFORMATION information{};
    FILE_BASIC_INFO basic{};
    const bool known = GetFileInformationByHandle(file, &information) != 0 &&
                       GetFileInformationByHandleEx(file, FileBasicInfo, &basic, sizeof basic) != 0;
    CloseHandle(file);
    stamp.device = information.dwVolumeSerialNumber;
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
    stamp.changed = std::uint64_t(status.st_ctim.tv_sec) * 1'000'000'000u +
                    std::uint64_t(status.st_ctim.tv_nsec);
    return true;
#endif
}

// A record or lock file is small; anything larger is not one of ours.
constexpr std::uintmax_t kLargestOwnFile = 16 * 1024 * 1024;

#ifdef _WIN32

std::int64_t Ticks(const FILETIME& time) {
    return std::int64_t((std::uint64_t(time.dwHighDateTime) << 32) | time.dwLowDateTime);
}

// Of a regular file, or with folder of a folder; never of a link, a junction or a device.
std::optional<EntryStamp> StampFromHandle(HANDLE file, bool folder = false) {
    BY_HANDLE_FILE_INFORMATION information{};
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
    return CreateFileW(
        PathFromUtf8(path).c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
        nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

bool DeleteThrough(HANDLE file) {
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
    stamp.born = (status.stx_mask & STATX_BTIME) != 0 ? Ticks(status.stx_btime) : 0;
    return stamp;
}

// The folder of path, held as a place, and the entry's name in it.
int OpenFolderOf(const std::string& path, std::string& name) {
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
        return std::filesystem::path(std::u8string(path.begin(), path.end()));
    } catch (const std::exception&) {
        return {};
    }
#else
    return std::filesystem::path(path);
#endif
}

bool FileExists(const std::string& path) {
    if (path.empty()) {
        return false;
    }
    std::error_code ec;
    const auto status = std::filesystem::status(PathFromUtf8(path), ec);
    return !ec && std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

bool EntryExists(const std::string& path) {
    if (path.empty()) {
        return false;
    }
    std::error_code ec;
    const auto status = std::filesystem::symlink_status(PathFromUtf8(path), ec);
    // A status that cannot be read counts as taken: nothing is handed out that may be there.
    return status.type() != std::filesystem::file_type::not_found;
}

bool IsRegularFile(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::status(PathFromUtf8(path), ec).type() ==
                                std::filesystem::file_type::regular;
}

std::optional<FileStamp> StampOf(const std::string& path) {
    if (path.empty()) {
        return std::nullopt;
    }
    const std::filesystem::path at = PathFromUtf8(path);
    std::error_code ec;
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
    if (exists(as_it_stands)) {
        return as_it_stands;
    }
#endif
    return std::string(TrimControl(text));
}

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
    return ec ? 0 : size;
}

#ifdef _WIN32

std::optional<EntryStamp> EntryStampOf(const std::string& path) {
    const HANDLE entry = OpenEntry(path, FILE_READ_ATTRIBUTES);
    if (entry == INVALID_HANDLE_VALUE) {
        return std::nullopt;
    }
    const std::optional<EntryStamp> stamp = StampFromHandle(entry);
    CloseHandle(entry);
    return stamp;
}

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
    const bool removed = stamp && still(*stamp) && DeleteThrough(entry);
    CloseHandle(entry);
    return removed;
}

bool ReplaceFileWith(const std::string& path, std::string_view text) {
    const std::string beside = path + ".new";
    const HANDLE file = CreateFileW(PathFromUtf8(beside).c_str(), GENERIC_WRITE, 0, nullptr,
                                    CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    DWORD written = 0;
    const bool whole = WriteFile(file, text.data(), DWORD(text.size()), &written, nullptr) &&
                       written == text.size() && FlushFileBuffers(file);
    CloseHandle(file);
    return whole && MoveFileExW(PathFromUtf8(beside).c_str(), PathFromUtf8(path).c_str(),
                                MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

std::optional<std::string> ReadOwnFile(const std::string& path) {
    const std::optional<EntryStamp> stamp = EntryStampOf(path);
    if (!stamp || stamp->size > kLargestOwnFile) {
        return std::nullopt;
    }
    std::ifstream in(PathFromUtf8(path), std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct HeldLock::Handle {
    HANDLE file = INVALID_HANDLE_VALUE;
};

std::unique_ptr<HeldLock> HeldLock::Take(const std::string& path) {
    // Shared with nobody: while its holder runs, every other opening fails.
    auto handle = std::make_unique<Handle>();
    handle->file =
        CreateFileW(PathFromUtf8(path).c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, 0, nullptr,
                    OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle->file == INVALID_HANDLE_VALUE) {
        return nullptr;
    }
    if (!StampFromHandle(handle->file)) {
        CloseHandle(handle->file);
        return nullptr;
    }
    return std::unique_ptr<HeldLock>(new HeldLock(path, std::move(handle)));
}

HeldLock::~HeldLock() {
    if (handle_->file != INVALID_HANDLE_VALUE) {
        CloseHandle(handle_->file);
    }
}

void HeldLock::RemoveFile() {
    if (handle_->file != INVALID_HANDLE_VALUE) {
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
    const bool removed = stamp && still(*stamp) && ::unlinkat(folder, name.c_str(), 0) == 0;
    ::close(folder);
    return removed;
}

bool ReplaceFileWith(const std::string& path, std::string_view text) {
    const std::string beside = path + ".new";
    const int fd =
        ::open(beside.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        return false;
    }
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t written = ::write(fd, text.data() + done, text.size() - done);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            break;
        }
        done += std::size_t(written);
    }
    const bool whole = done == text.size() && ::fsync(fd) == 0;
    ::close(fd);
    if (!whole || ::rename(beside.c_str(), path.c_str()) != 0) {
        return false;
    }
    // The rename is the folder's change: flushed too, so that a power cut keeps the new text.
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const int at = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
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
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == ::geteuid() &&
        (status.st_mode & (S_IWGRP | S_IWOTH)) == 0 &&
        std::uintmax_t(status.st_size) <= kLargestOwnFile) {
        text.emplace();
        char chunk[4096];
        ssize_t got = 0;
        while ((got = ::read(fd, chunk, sizeof chunk)) != 0) {
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got < 0) {
                text.reset();
                break;
            }
            text->append(chunk, std::size_t(got));
        }
    }
    ::close(fd);
    return text;
}

struct HeldLock::Handle {
    int fd = -1;
};

std::unique_ptr<HeldLock> HeldLock::Take(const std::string& path) {
    auto handle = std::make_unique<Handle>();
    handle->fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (handle->fd < 0) {
        return nullptr;
    }
    // The lock is the open file's, and goes when its holder ends. A file locked just after
    // its holder removed it is no longer the one at the path: that lock means nothing.
    struct stat held {};
    struct stat there {};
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
    if (handle_->fd >= 0) {
        ::unlink(path_.c_str());
        ::close(handle_->fd);
        handle_->fd = -1;
    }
}

#endif

HeldLock::HeldLock(std::string path, std::unique_ptr<Handle> handle)
    : path_(std::move(path)), handle_(std::move(handle)) {}

}  // namespace job
