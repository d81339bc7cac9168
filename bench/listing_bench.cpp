// What listing a queue's files costs: N small clips (2 s Xvid AVI with MP3, 176x144) listed
// by the job's probes (ListingBatch: one probe a file, ListingBatch::kWidth at once), against
// a shell loop of the same ffprobe command one file after another and xargs -P with the same
// width, and against the converter's text listing as queues made it before (one start
// listing 16 files, one start after another). Linux only; run by hand:
//   cmake --build build --target listing_bench && build/bench/listing_bench [CLIPS [ROUNDS]]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "process/ConverterContract.h"
#include "process/PipeProcess.h"
#include "run/ListingBatch.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point since) {
    return std::chrono::duration<double>(Clock::now() - since).count();
}

int Shell(const std::string& command) {
    return std::system(command.c_str());
}

// The job's way: every clip in one batch, read as the window's ticks would (every 10 ms).
double Probes(const std::string& app, const std::vector<std::string>& clips, std::size_t& listed) {
    const auto start = Clock::now();
    std::vector<job::ConverterCommand> probes;
    for (const std::string& clip : clips) {
        probes.push_back(job::MakeProbeCommand(app, clip));
    }
    job::ListingBatch batch;
    batch.Start([] { return std::make_unique<job::PipeProcess>(); }, probes);
    while (!batch.Ended()) {
        if (!batch.Read(job::kTickReadBudget) && !batch.Due()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    listed = 0;
    for (const auto& info : batch.Listed()) {
        listed += info && info->readable ? 1 : 0;
    }
    return Seconds(start);
}

}  // namespace

int main(int argc, char* argv[]) {
    const std::size_t count = argc > 1 ? std::stoul(argv[1]) : 200;
    const int rounds = argc > 2 ? std::stoi(argv[2]) : 3;
    const std::string app = std::string(QUARVEL_PROGRAM_DIR) + "/";
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("quarvel-listing-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::string first = (folder / "clip-0.avi").string();
    if (Shell("ffmpeg -nostdin -v error -y -f lavfi -i testsrc=size=176x144:rate=25:duration=2 "
              "-f lavfi -i sine=duration=2 -vcodec libxvid -acodec libmp3lame '" +
              first + "'") != 0) {
        std::fprintf(stderr, "ffmpeg could not make the clip\n");
        return 1;
    }
    std::vector<std::string> clips{first};
    for (std::size_t i = 1; i < count; ++i) {
        clips.push_back((folder / ("clip-" + std::to_string(i) + ".avi")).string());
        std::filesystem::copy_file(first, clips.back());
    }
    const std::string probe = app + std::string(job::kProbeFileName);
    const std::string options =
        "-v quiet -of json -show_error -show_entries '" + std::string(job::kProbeEntries) + "' -i";
    const std::string dir = "'" + folder.string() + "'";
    std::printf("%zu clips, %d rounds (best of each)\n", count, rounds);
    double best[4] = {1e9, 1e9, 1e9, 1e9};
    std::size_t listed = 0;
    for (int round = 0; round < rounds; ++round) {
        best[0] = std::min(best[0], Probes(app, clips, listed));
        auto start = Clock::now();
        Shell("for f in " + dir + "/*.avi; do '" + probe + "' " + options +
              " \"$f\" >/dev/null; done");
        best[1] = std::min(best[1], Seconds(start));
        start = Clock::now();
        Shell("ls " + dir + "/*.avi | xargs -P " + std::to_string(job::ListingBatch::kWidth) +
              " -n 1 '" + probe + "' " + options + " >/dev/null");
        best[2] = std::min(best[2], Seconds(start));
        start = Clock::now();
        Shell("ls " + dir +
              "/*.avi | xargs -n 16 sh -c 'a=; for f; do a=\"$a -i $f\"; done; '\\''" + app +
              "Quarvel.dll'\\'' -hide_banner $a 2>/dev/null' _");
        best[3] = std::min(best[3], Seconds(start));
    }
    std::printf("the job's probes (%zu at once): %.2f s, %zu of %zu listed\n",
                job::ListingBatch::kWidth, best[0], listed, count);
    std::printf("shell loop of ffprobe, one after another: %.2f s\n", best[1]);
    std::printf("xargs -P %zu of ffprobe: %.2f s\n", job::ListingBatch::kWidth, best[2]);
    std::printf("before: the converter's text, 16 files a start, one start after another: %.2f s\n",
                best[3]);
    std::filesystem::remove_all(folder);
    return 0;
}
