#include "FileChecks.h"

namespace job {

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

std::uintmax_t FileSizeOf(const std::string& path, std::error_code& ec) {
    const auto size = std::filesystem::file_size(PathFromUtf8(path), ec);
    return ec ? 0 : size;
}

bool RemoveFile(const std::string& path) {
    std::error_code ec;
    return std::filesystem::remove(PathFromUtf8(path), ec) && !ec;
}

}  // namespace job
