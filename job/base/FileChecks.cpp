#include "base/FileChecks.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#endif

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

}  // namespace

std::filesystem::path PathFromUtf8(const std::string& path) {
#ifdef _WIN32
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

bool IsOwnRegularFile(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::symlink_status(PathFromUtf8(path), ec).type() ==
                                std::filesystem::file_type::regular;
}

std::uintmax_t FileSizeOf(const std::string& path, std::error_code& ec) {
    const auto size = std::filesystem::file_size(PathFromUtf8(path), ec);
    return ec ? 0 : size;
}

}  // namespace job
