/*
 * Makes a folder for a job's own files and holds inputs open, with one implementation for Windows
 * and one for other systems behind the same two classes. The factories open the handles, check
 * what they opened and build the object only when all of it succeeded, so the methods can count on
 * valid handles. An entry is recognised by its identity, volume and file index or device and
 * inode: OwnFolder::Remove compares it before deleting, HeldInput::AtItsPath to give its answer.
 * Remove must be called explicitly, since the destructors only close handles and leave the folder
 * on disk.
 */
#include "output/OwnFolder.h"

#ifdef _WIN32
#include <windows.h>

#include <sddl.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

#include "output/OutputFile.h"

namespace job {

#ifdef _WIN32

namespace {

// The index is one 64-bit number in two halves and is unique only within its volume, so all three
// fields have to match.
bool SameEntry(const BY_HANDLE_FILE_INFORMATION& a, const BY_HANDLE_FILE_INFORMATION& b) {
    return a.dwVolumeSerialNumber == b.dwVolumeSerialNumber &&
           a.nFileIndexHigh == b.nFileIndexHigh && a.nFileIndexLow == b.nFileIndexLow;
}

}  // namespace

struct OwnFolder::Handles {
    HANDLE folder = INVALID_HANDLE_VALUE;
    BY_HANDLE_FILE_INFORMATION identity{};
};

std::unique_ptr<OwnFolder> OwnFolder::CreateNew(const std::string& path, NewFile& outcome,
                                                std::error_code& ec) {
    ec.clear();
    outcome = NewFile::Failed;
    // Full rights for its owner and nobody else, inherited by what is made in it.
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    // The P in the string keeps out entries the parent folder would pass down. The descriptor is
    // allocated by this call and must be given back with LocalFree, but not before
    // CreateDirectoryW has used it.
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(
            L"D:P(A;OICI;FA;;;OW)", SDDL_REVISION_1, &descriptor, nullptr)) {
        ec = std::error_code(int(GetLastError()), std::system_category());
        return nullptr;
    }
    SECURITY_ATTRIBUTES attributes{sizeof attributes, descriptor, FALSE};
    const std::wstring wide = PathFromUtf8(path).wstring();
    const BOOL made = CreateDirectoryW(wide.c_str(), &attributes);
    // Read before LocalFree, which could overwrite the thread's last error.
    const DWORD error = made ? 0 : GetLastError();
    LocalFree(descriptor);
    if (!made) {
        outcome = error == ERROR_ALREADY_EXISTS ? NewFile::Taken : NewFile::Failed;
        ec = std::error_code(int(error), std::system_category());
        return nullptr;
    }
    // No delete sharing: while this handle is open the folder is neither renamed nor removed.
    auto handles = std::make_unique<Handles>();
    // Backup semantics are required to open a folder at all. The reparse flag opens a link itself
    // instead of its target, so that the attribute check below can see and refuse one.
    handles->folder =
        CreateFileW(wide.c_str(), FILE_LIST_DIRECTORY | FILE_READ_ATTRIBUTES,
                    FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                    FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handles->folder == INVALID_HANDLE_VALUE ||
        !GetFileInformationByHandle(handles->folder, &handles->identity) ||
        (handles->identity.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
        ec = std::error_code(int(GetLastError()), std::system_category());
        if (handles->folder != INVALID_HANDLE_VALUE) {
            CloseHandle(handles->folder);
        }
        return nullptr;
    }
    outcome = NewFile::Created;
    return std::unique_ptr<OwnFolder>(new OwnFolder(path, std::move(handles)));
}

OwnFolder::~OwnFolder() {
    if (handles_->folder != INVALID_HANDLE_VALUE) {
        CloseHandle(handles_->folder);
    }
}

// The path is enough here because the open handle keeps the folder from being renamed; that holds
// until Remove closes it.
std::string OwnFolder::Reach() const {
    return path_ + "\\";
}

bool OwnFolder::Remove() {
    // The held handle does not share deletion, so it would make the open for DELETE below fail.
    // Once it is closed another entry could take the name, hence the comparison with the recorded
    // identity. Resetting the handle keeps the destructor from closing it twice.
    if (handles_->folder != INVALID_HANDLE_VALUE) {
        CloseHandle(handles_->folder);
        handles_->folder = INVALID_HANDLE_VALUE;
    }
    const HANDLE entry =
        CreateFileW(PathFromUtf8(path_).c_str(), DELETE | FILE_READ_ATTRIBUTES,
                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                    FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (entry == INVALID_HANDLE_VALUE) {
        return false;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    bool removed = false;
    if (GetFileInformationByHandle(entry, &info) && SameEntry(info, handles_->identity)) {
        // This only marks the folder, which goes when its last handle is closed; the call fails
        // for a folder that still has something in it.
        FILE_DISPOSITION_INFO disposition{TRUE};
        removed = SetFileInformationByHandle(entry, FileDispositionInfo, &disposition,
                                             sizeof disposition) != 0;
    }
    CloseHandle(entry);
    return removed;
}

struct HeldInput::Handles {
    HANDLE file = INVALID_HANDLE_VALUE;
    BY_HANDLE_FILE_INFORMATION identity{};
};

std::unique_ptr<HeldInput> HeldInput::Open(const std::string& path) {
    // Read sharing only: converters read it by its path, and nobody writes, renames or
    // replaces it while it is held.
    auto handles = std::make_unique<Handles>();
    // The open fails if somebody already has the file open for writing, since that access is not
    // shared here.
    handles->file = CreateFileW(PathFromUtf8(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handles->file == INVALID_HANDLE_VALUE) {
        return nullptr;
    }
    BY_HANDLE_FILE_INFORMATION& info = handles->identity;
    // Pipes and devices can be opened by a path too; only a file on disk is accepted.
    if (GetFileType(handles->file) != FILE_TYPE_DISK ||
        !GetFileInformationByHandle(handles->file, &info) ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        CloseHandle(handles->file);
        return nullptr;
    }
    return std::unique_ptr<HeldInput>(new HeldInput(path, std::move(handles)));
}

HeldInput::~HeldInput() {
    if (handles_->file != INVALID_HANDLE_VALUE) {
        CloseHandle(handles_->file);
    }
}

bool HeldInput::AtItsPath() const {
    const HANDLE entry = CreateFileW(PathFromUtf8(path_).c_str(), FILE_READ_ATTRIBUTES,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                     nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (entry == INVALID_HANDLE_VALUE) {
        return false;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    const bool same =
        GetFileInformationByHandle(entry, &info) && SameEntry(info, handles_->identity);
    CloseHandle(entry);
    return same;
}

int HeldInput::Descriptor() const {
    return -1;
}

#else

// name is relative to parent, so Remove still finds the entry after the folders above it were
// renamed. The struct does not close its descriptors itself: OwnFolder does, or CreateNew on its
// failure paths.
struct OwnFolder::Handles {
    int parent = -1;
    int folder = -1;
    std::string name;
    dev_t device = 0;
    ino_t inode = 0;
};

std::unique_ptr<OwnFolder> OwnFolder::CreateNew(const std::string& path, NewFile& outcome,
                                                std::error_code& ec) {
    ec.clear();
    outcome = NewFile::Failed;
    auto handles = std::make_unique<Handles>();
    const auto slash = path.rfind('/');
    // The slash stays with the parent so that the root works: "/job1" splits into "/" and "job1",
    // "/tmp/job1" into "/tmp/" and "job1", and a bare "job1" is made in the current folder. A
    // slash at the end would leave an empty name, which mkdirat refuses.
    const std::string parent = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    handles->name = slash == std::string::npos ? path : path.substr(slash + 1);
    handles->parent = RaisedDescriptor(::open(parent.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (handles->parent < 0) {
        ec = std::error_code(errno, std::generic_category());
        return nullptr;
    }
    // The error comes in by value, so closing the parent cannot change what is reported. Only the
    // parent is closed here; a folder already opened must be closed by the caller first.
    auto fail = [&](int error) {
        ec = std::error_code(error, std::generic_category());
        ::close(handles->parent);
        return nullptr;
    };
    // The umask can only take bits away from 0700, so group and others get no access at any
    // moment.
    if (::mkdirat(handles->parent, handles->name.c_str(), 0700) != 0) {
        outcome = errno == EEXIST ? NewFile::Taken : NewFile::Failed;
        return fail(errno);
    }
    // Somebody who writes in the parent may have put another folder under the name since:
    // only one this user owns and nobody else may enter is taken as the one just made.
    handles->folder = RaisedDescriptor(::openat(handles->parent, handles->name.c_str(),
                                                O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat status {};
    // O_NOFOLLOW already made a link fail to open; the rest is read from the open descriptor, not
    // from the name again. The mask 077 covers the bits of group and others: 0700 leaves 0 and
    // passes, 0750 leaves 050 and is refused.
    if (handles->folder < 0 || ::fstat(handles->folder, &status) != 0 || !S_ISDIR(status.st_mode) ||
        status.st_uid != ::geteuid() || (status.st_mode & 077) != 0) {
        // errno is saved before close can change it. An entry that opened but did not pass is
        // reported as EEXIST, while outcome stays Failed and not Taken.
        const int error = handles->folder < 0 ? errno : EEXIST;
        if (handles->folder >= 0) {
            ::close(handles->folder);
        }
        return fail(error);
    }
    handles->device = status.st_dev;
    handles->inode = status.st_ino;
    outcome = NewFile::Created;
    return std::unique_ptr<OwnFolder>(new OwnFolder(path, std::move(handles)));
}

OwnFolder::~OwnFolder() {
    for (int fd : {handles_->folder, handles_->parent}) {
        if (fd >= 0) {
            ::close(fd);
        }
    }
}

// Descriptor 7 gives "/proc/self/fd/7/". "self" is whichever process opens the path, so the result
// is meant for this program only, and only while this object lives.
std::string OwnFolder::Reach() const {
    return "/proc/self/fd/" + std::to_string(handles_->folder) + "/";
}

// The conditions run in order, so nothing is unlinked unless the entry is a folder with the
// recorded identity. AT_REMOVEDIR makes the call fail when the folder is not empty.
bool OwnFolder::Remove() {
    struct stat status {};
    return ::fstatat(handles_->parent, handles_->name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
           S_ISDIR(status.st_mode) && status.st_dev == handles_->device &&
           status.st_ino == handles_->inode &&
           ::unlinkat(handles_->parent, handles_->name.c_str(), AT_REMOVEDIR) == 0;
}

struct HeldInput::Handles {
    int file = -1;
};

std::unique_ptr<HeldInput> HeldInput::Open(const std::string& path) {
    // Not blocking: a pipe put at the path is refused, not waited on.
    auto handles = std::make_unique<Handles>();
    handles->file = RaisedDescriptor(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    // The type is taken from the descriptor, so what is checked is what will be read. A folder
    // also opens with O_RDONLY and is turned away here.
    if (handles->file < 0 || ::fstat(handles->file, &status) != 0 || !S_ISREG(status.st_mode)) {
        if (handles->file >= 0) {
            ::close(handles->file);
        }
        return nullptr;
    }
    return std::unique_ptr<HeldInput>(new HeldInput(path, std::move(handles)));
}

HeldInput::~HeldInput() {
    if (handles_->file >= 0) {
        ::close(handles_->file);
    }
}

// stat follows links just as the open did, so an input given through a link still matches. The
// inode number cannot be reused while the file is held open.
bool HeldInput::AtItsPath() const {
    struct stat held {};
    struct stat there {};
    return ::fstat(handles_->file, &held) == 0 && ::stat(path_.c_str(), &there) == 0 &&
           held.st_dev == there.st_dev && held.st_ino == there.st_ino;
}

// The descriptor is only lent: the destructor closes it, so a caller must not.
int HeldInput::Descriptor() const {
    return handles_->file;
}

#endif

OwnFolder::OwnFolder(std::string path, std::unique_ptr<Handles> handles)
    : path_(std::move(path)), handles_(std::move(handles)) {}

HeldInput::HeldInput(std::string path, std::unique_ptr<Handles> handles)
    : path_(std::move(path)), handles_(std::move(handles)) {}

}  // namespace job
