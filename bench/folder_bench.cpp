// A tree of 10,000 empty files in 100 folders walked as a dropped folder is, against what a
// shell does at best (find's walk, sorted by version as GNU sort reads numbers); run by hand.
#include <unistd.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "run/FolderInputs.h"

int main() {
    namespace fs = std::filesystem;
    const fs::path root =
        fs::temp_directory_path() / ("quarvel-folder-bench-" + std::to_string(::getpid()));
    for (int folder = 0; folder < 100; ++folder) {
        const fs::path sub = root / ("f" + std::to_string(folder));
        fs::create_directories(sub);
        for (int file = 0; file < 100; ++file) {
            std::ofstream(sub / ("c" + std::to_string(file) + ".avi"));
        }
    }
    const auto seconds = [](auto start) {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    double best = 1e9;
    std::size_t taken = 0;
    for (int round = 0; round < 5; ++round) {
        const auto start = std::chrono::steady_clock::now();
        taken = job::TakeFolder(root.string(), job::Direction::XvidToVideo).files.size();
        best = std::min(best, seconds(start));
    }
    double shell = 1e9;
    const std::string command =
        "find '" + root.string() + "' -type f -name '*.avi' | sort -V > /dev/null";
    for (int round = 0; round < 5; ++round) {
        const auto start = std::chrono::steady_clock::now();
        if (std::system(command.c_str()) != 0) {
            std::fprintf(stderr, "the shell's walk failed\n");
        }
        shell = std::min(shell, seconds(start));
    }
    std::printf("%zu files: TakeFolder %.1f ms, find | sort -V %.1f ms (best of 5, warm cache)\n",
                taken, best * 1e3, shell * 1e3);
    fs::remove_all(root);
}
