#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>

// The few file-system questions a job asks. Paths are UTF-8 text.
namespace job {

// A "does a file exist here" test; naming and the companion check take one so that tests
// can fake any number of taken names.
using FileExistsFn = std::function<bool(const std::string& path)>;

std::filesystem::path PathFromUtf8(const std::string& path);

// True when something that is not a folder exists at path (links are followed).
bool FileExists(const std::string& path);

// The size in bytes of the file at path; on failure ec tells why and the result is 0.
std::uintmax_t FileSizeOf(const std::string& path, std::error_code& ec);

// Deletes the file at path; false when it could not be deleted.
bool RemoveFile(const std::string& path);

}  // namespace job
