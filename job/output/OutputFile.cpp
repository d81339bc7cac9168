#include "output/OutputFile.h"

#include <filesystem>

#include "base/Paths.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace job {

#ifdef _WIN32

struct OutputFile::Handles {
    HANDLE file = INVALID_HANDLE_VALUE;
    BY_HANDLE_FILE_INFORMATION identity{};
};

namespace {

bool SameFile(const BY_HANDLE_FILE_INFORMATION& a, const BY_HANDLE_FILE_INFORMATION& b) {
    return a.dwVolumeSerialNumber == b.dwVolumeSerialNumber &&
           a.nFileIndexHigh == b.nFileIndexHigh && a.nFileIndexLow == b.nFileIndexLow;
}

}  // namespace

std::unique_ptr<OutputFile> OutputFile::CreateIn(const HeldFolder& folder, const std::string& name,
                                                 std::string path, NewFile& outcome,
                                                 std::error_code& ec) {
    ec.clear();
    // The folder and every folder above it up to the chosen one are held without delete
    // sharing meanwhile, so that the path leads through them and nowhere else.
    // Read and write sharing for the converter, which opens the file by its path; no delete
    // sharing, so that while this handle is open nobody renames, deletes or replaces it (a
    // handle's sharing counts only when it has read, write or delete access, hence the read).
    auto handles = std::make_unique<Handles>();
    handles->file = CreateFileW(PathFromUtf8(folder.Path() + name).c_str(),
                                FILE_READ_DATA | FILE_READ_ATTRIBUTES,
                                FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, CREATE_NEW,
                                FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handles->file == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        outcome = error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS ? NewFile::Taken
                                                                              : NewFile::Failed;
        ec = std::error_code(int(error), std::system_category());
        return nullptr;
    }
    GetFileInformationByHandle(handles->file, &handles->identity);
    outcome = NewFile::Created;
    return std::unique_ptr<OutputFile>(new OutputFile(std::move(path), std::move(handles)));
}

OutputFile::~OutputFile() {
    if (handles_->file != INVALID_HANDLE_VALUE) {
        CloseHandle(handles_->file);
    }
}

std::uintmax_t OutputFile::Size(std::error_code& ec) const {
    ec.clear();
    LARGE_INTEGER size{};
    if (handles_->file == INVALID_HANDLE_VALUE || !GetFileSizeEx(handles_->file, &size)) {
        ec = std::error_code(int(GetLastError()), std::system_category());
        return 0;
    }
    return std::uintmax_t(size.QuadPart);
}

bool OutputFile::AtItsPath() const {
    // The entry itself: a link or junction at the path is opened, not followed.
    const HANDLE entry =
        CreateFileW(PathFromUtf8(path_).c_str(), FILE_READ_ATTRIBUTES,
                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                    FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (entry == INVALID_HANDLE_VALUE) {
        return false;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    const bool same =
        GetFileInformationByHandle(entry, &info) && SameFile(info, handles_->identity);
    CloseHandle(entry);
    return same;
}

bool OutputFile::Remove() {
    // The kept handle shares no deleting, so it is closed first; the entry is then opened as
    // it is and deleted through that handle only if it is still this file.
    if (handles_->file != INVALID_HANDLE_VALUE) {
        CloseHandle(handles_->file);
        handles_->file = INVALID_HANDLE_VALUE;
    }
    const HANDLE entry = CreateFileW(PathFromUtf8(path_).c_str(), DELETE | FILE_READ_ATTRIBUTES,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                     nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (entry == INVALID_HANDLE_VALUE) {
        return false;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    bool removed = false;
    if (GetFileInformationByHandle(entry, &info) && SameFile(info, handles_->identity)) {
        FILE_DISPOSITION_INFO disposition{TRUE};
        removed = SetFileInformationByHandle(entry, FileDispositionInfo, &disposition,
                                             sizeof disposition) != 0;
    }
    CloseHandle(entry);
    return removed;
}

std::optional<std::string> OutputFile::CurrentPath() const {
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(PathFromUtf8(path_), ec);
    if (ec) {
        return path_;
    }
    const std::u8string text = absolute.u8string();
    return std::string(text.begin(), text.end());
}

int OutputFile::Descriptor() const {
    return -1;
}

bool OutputFile::Write(std::string_view text) {
    // Through a handle of its own: this one only reads, so that the converter may write.
    const HANDLE file = CreateFileW(PathFromUtf8(path_).c_str(), FILE_WRITE_DATA,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    BY_HANDLE_FILE_INFORMATION identity{};
    DWORD written = 0;
    const bool ok = GetFileInformationByHandle(file, &identity) &&
                    SameFile(identity, handles_->identity) &&
                    WriteFile(file, text.data(), DWORD(text.size()), &written, nullptr) &&
                    written == text.size();
    CloseHandle(file);
    return ok;
}

#else

struct OutputFile::Handles {
    int folder = -1;  // the folder the file was created in
    int file = -1;
    std::string name;  // its entry in that folder
    dev_t device = 0;
    ino_t inode = 0;
};

namespace {

// Descriptors of ours stay above the standard three and the one a converter inherits, so that
// handing this one to a child never has to move it onto itself.
constexpr int kLowestDescriptor = 10;

}  // namespace

int RaisedDescriptor(int fd) {
    if (fd < 0 || fd >= kLowestDescriptor) {
        return fd;
    }
    const int raised = ::fcntl(fd, F_DUPFD_CLOEXEC, kLowestDescriptor);
    ::close(fd);
    return raised;
}

std::unique_ptr<OutputFile> OutputFile::CreateIn(const HeldFolder& folder, const std::string& name,
                                                 std::string path, NewFile& outcome,
                                                 std::error_code& ec) {
    ec.clear();
    outcome = NewFile::Failed;
    auto handles = std::make_unique<Handles>();
    handles->name = name;
    // From here on everything is relative to the held folder, and the file itself is never
    // reached through a link.
    handles->folder = RaisedDescriptor(::fcntl(int(folder.Native()), F_DUPFD_CLOEXEC, 0));
    if (handles->folder < 0) {
        ec = std::error_code(errno, std::generic_category());
        return nullptr;
    }
    int fd = -1;
    do {
        fd = ::openat(handles->folder, handles->name.c_str(),
                      O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        outcome = errno == EEXIST ? NewFile::Taken : NewFile::Failed;
        ec = std::error_code(errno, std::generic_category());
        ::close(handles->folder);
        handles->folder = -1;
        return nullptr;
    }
    handles->file = RaisedDescriptor(fd);
    struct stat status {};
    ::fstat(handles->file, &status);
    handles->device = status.st_dev;
    handles->inode = status.st_ino;
    outcome = NewFile::Created;
    return std::unique_ptr<OutputFile>(new OutputFile(std::move(path), std::move(handles)));
}

OutputFile::~OutputFile() {
    for (int fd : {handles_->file, handles_->folder}) {
        if (fd >= 0) {
            ::close(fd);
        }
    }
}

std::uintmax_t OutputFile::Size(std::error_code& ec) const {
    ec.clear();
    struct stat status {};
    if (::fstat(handles_->file, &status) != 0) {
        ec = std::error_code(errno, std::generic_category());
        return 0;
    }
    return std::uintmax_t(status.st_size);
}

bool OutputFile::AtItsPath() const {
    struct stat status {};
    return ::fstatat(handles_->folder, handles_->name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
           S_ISREG(status.st_mode) && status.st_dev == handles_->device &&
           status.st_ino == handles_->inode;
}

bool OutputFile::Remove() {
    return AtItsPath() && ::unlinkat(handles_->folder, handles_->name.c_str(), 0) == 0;
}

std::optional<std::string> OutputFile::CurrentPath() const {
    struct stat status {};
    if (::fstat(handles_->file, &status) != 0 || status.st_nlink == 0) {
        return std::nullopt;  // removed, even if it is still open here
    }
    // The kernel keeps the name of an open file up to date through renames and moves.
    const std::string link = "/proc/self/fd/" + std::to_string(handles_->file);
    std::string path(4096, '\0');
    const ssize_t length = ::readlink(link.c_str(), path.data(), path.size());
    if (length <= 0 || std::size_t(length) >= path.size()) {
        return std::nullopt;
    }
    path.resize(std::size_t(length));
    if (path.front() != '/' || path.ends_with(" (deleted)")) {
        return std::nullopt;
    }
    return path;
}

int OutputFile::Descriptor() const {
    return handles_->file;
}

bool OutputFile::Write(std::string_view text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t written =
            ::pwrite(handles_->file, text.data() + done, text.size() - done, off_t(done));
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        done += std::size_t(written);
    }
    return true;
}

#endif

std::unique_ptr<OutputFile> OutputFile::CreateNew(const std::string& path, NewFile& outcome,
                                                  std::error_code& ec) {
    outcome = NewFile::Failed;
    const std::size_t slash = path.find_last_of(kNativeStyle == PathStyle::Windows ? "\\/" : "/");
    const std::string folder =
        slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    // The folder is the user's choice and is taken as its path leads.
    const std::shared_ptr<const HeldFolder> held = HeldFolder::Open(folder, ec);
    if (!held) {
        return nullptr;
    }
    return CreateIn(*held, slash == std::string::npos ? path : path.substr(slash + 1), path,
                    outcome, ec);
}

std::unique_ptr<OutputFile> OutputFile::CreateNew(const std::shared_ptr<const HeldFolder>& folder,
                                                  const std::string& name, NewFile& outcome,
                                                  std::error_code& ec) {
    return CreateIn(*folder, name, folder->Path() + name, outcome, ec);
}

std::optional<EntryStamp> OutputFile::Stamp() const {
#ifdef _WIN32
    if (handles_->file == INVALID_HANDLE_VALUE) {
        return std::nullopt;
    }
    return StampOfOpen(reinterpret_cast<std::intptr_t>(handles_->file));
#else
    return StampOfOpen(handles_->file);
#endif
}

OutputFile::OutputFile(std::string path, std::unique_ptr<Handles> handles)
    : path_(std::move(path)), handles_(std::move(handles)) {}

}  // namespace job
