/*
 * The constructor makes a randomly named folder and the destructor deletes it, so an instance must
 * outlive each use of the paths it hands out. Names go in and come back as UTF-8: Path() builds
 * the filesystem path for the disk work, and Folder() builds the text that callers get.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
  public:
    TempFolder() {
        std::random_device seed;
        path_ = std::filesystem::temp_directory_path() /
                ("quarvel-test-" + std::to_string(seed()) + std::to_string(seed()));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ignored;
        // The error_code overload reports a failed removal without throwing, since an exception
        // leaving a destructor would end the test process.
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The folder as UTF-8 text with a trailing separator.
    std::string Folder() const {
        const auto text = path_.u8string();
        return std::string(text.begin(), text.end()) +
               static_cast<char>(std::filesystem::path::preferred_separator);
    }
    std::string Touch(const std::string& name, std::size_t size = 0) const {
        std::ofstream(Path(name), std::ios::binary) << std::string(size, 'x');
        return Folder() + name;
    }
    std::string MakeFolder(const std::string& name) const {
        std::filesystem::create_directories(Path(name));
        return Folder() + name;
    }

  private:
    std::filesystem::path Path(const std::string& name) const {
        return path_ / std::filesystem::path(std::u8string(name.begin(), name.end()));
    }
    std::filesystem::path path_;
};
