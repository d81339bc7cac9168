/*
 * Looks up, creates and removes files by UTF-8 path, reporting failure through results and error
 * codes. FileExists follows links, whereas EntryExists and IsOwnRegularFile judge the entry
 * itself, so a link is never taken for a regular file. CreateNewFile claims a name by leaving an
 * empty file there, and RemoveOwnFile deletes only what IsOwnRegularFile accepts.
 */
#include "FileChecks.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace job {

std::filesystem::path PathFromUtf8(const std::string& path) {
#ifdef _WIN32
    // A plain char string would be read in the native narrow encoding on Windows; u8string marks
    // the bytes as UTF-8.
    return std::filesystem::path(std::u8string(path.begin(), path.end()));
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

// A link whose target is gone counts as an entry here, although FileExists returns false for it.
bool EntryExists(const std::string& path) {
    if (path.empty()) {
        return false;
    }
    std::error_code ec;
    const auto status = std::filesystem::symlink_status(PathFromUtf8(path), ec);
    // A status that cannot be read counts as taken: nothing is handed out that may be there.
    return status.type() != std::filesystem::file_type::not_found;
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

// ec is set only for Failed. Taken is an ordinary answer that leaves ec clear, so a caller must
// look at the result and not at ec alone.
NewFile CreateNewFile(const std::string& path, std::error_code& ec) {
    ec.clear();
#ifdef _WIN32
    const HANDLE file = CreateFileW(PathFromUtf8(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ,
                                    nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS) {
            return NewFile::Taken;
        }
        ec = std::error_code(int(error), std::system_category());
        return NewFile::Failed;
    }
    CloseHandle(file);
#else
    int fd = -1;
    do {
        // O_EXCL makes the test and the creation one step, so two programs cannot both create the
        // same name; a link at the path, even a dangling one, gives EEXIST. An open interrupted by
        // a signal is tried again.
        fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        if (errno == EEXIST) {
            return NewFile::Taken;
        }
        ec = std::error_code(errno, std::generic_category());
        return NewFile::Failed;
    }
    ::close(fd);
#endif
    return NewFile::Created;
}

bool RemoveOwnFile(const std::string& path) {
    if (!IsOwnRegularFile(path)) {
        return false;
    }
    std::error_code ec;
    return std::filesystem::remove(PathFromUtf8(path), ec) && !ec;
}

}  // namespace job
