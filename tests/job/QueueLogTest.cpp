#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <thread>
#include <vector>

#include "log/IncrementalLog.h"
#include "log/QueueLog.h"
#include "run/QueueWidth.h"

namespace {

using Entry = job::QueueLog::Entry;

// Three files' messages: a header, converter text that splits lines between reads and ends
// without a line break, and a closing line.
std::vector<std::vector<Entry>> Messages() {
    std::vector<std::vector<Entry>> files;
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        files.push_back({{true, "[" + n + " of 3] /in/clip" + n + ".avi"},
                         {false, "Input #0, avi, from 'clip" + n + ".avi':\r\n  Dura"},
                         {false, "tion: 00:00:02.00\r\nframe=  10 time=00:00:01.00\r"},
                         {false, "frame=  50 time=00:00:02.00"},
                         {true, "Output file: /out/clip" + n + ".mp4"}});
    }
    return files;
}

void Apply(job::IncrementalLog& log, const Entry& entry) {
    if (entry.own_line) {
        log.AddLine(entry.text);
    } else {
        log.Clean(entry.text);
    }
}

// However the files' messages interleave and in whatever order the files finish, the log
// reads exactly as if they had run one after another.
TEST(QueueLog, FilesThatFinishOutOfOrderGiveTheLogInQueueOrder) {
    const auto files = Messages();
    job::IncrementalLog one_after_another;
    for (const auto& file : files) {
        for (const Entry& entry : file) {
            Apply(one_after_another, entry);
        }
    }
    std::array<std::size_t, 3> finishing{0, 1, 2};
    do {
        job::IncrementalLog log;
        job::QueueLog queue(3, [&log](const Entry& entry) { Apply(log, entry); });
        // Round robin: one message of each running file in turn; a file finishes after its
        // last message, in the order given (the others wait at their closing line).
        std::array<std::size_t, 3> next{};
        for (std::size_t round = 0; round + 1 < files[0].size(); ++round) {
            for (std::size_t f = 0; f < 3; ++f) {
                queue.Add(f, files[f][next[f]++]);
            }
        }
        for (const std::size_t f : finishing) {
            queue.Add(f, files[f][next[f]++]);
            queue.Finish(f);
        }
        EXPECT_EQ(log.Text(), one_after_another.Text())
            << finishing[0] << finishing[1] << finishing[2];
        EXPECT_EQ(queue.Live(), 3u);
    } while (std::next_permutation(finishing.begin(), finishing.end()));
}

// A file that waits for its turn keeps its own lines and the newest converter text, and says
// what it did not keep.
TEST(QueueLog, WhatAWaitingFileKeepsIsBounded) {
    std::vector<Entry> shown;
    job::QueueLog queue(
        2, [&shown](const Entry& entry) { shown.push_back(entry); }, 100);
    queue.Add(1, {true, "[2 of 2] b.avi"});
    for (int i = 0; i < 50; ++i) {
        queue.Add(1, {false, std::string(10, char('a' + i % 26))});
    }
    queue.Add(1, {true, "Output file: b.mp4"});
    queue.Finish(1);
    EXPECT_TRUE(shown.empty());  // the first file has not finished
    queue.Add(0, {true, "[1 of 2] a.avi"});
    queue.Finish(0);
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown[0].text, "[1 of 2] a.avi");
    EXPECT_EQ(shown[1].text, "[2 of 2] b.avi");
    EXPECT_EQ(shown[2].text, "[440 bytes of this file's messages were not kept]");
    EXPECT_EQ(shown.back().text, "Output file: b.mp4");
    std::size_t kept = 0;
    for (const Entry& entry : shown) {
        kept += entry.own_line ? 0 : entry.text.size();
    }
    EXPECT_LE(kept, 100u);
    EXPECT_EQ(shown[shown.size() - 2].text, std::string(10, char('a' + 49 % 26)));  // the newest
}

TEST(QueueWidth, AsWideAsTheCoresAndTheMemoryTakeNeverMoreThanTheFilesLeft) {
    constexpr std::uint64_t kGiB = 1024ull * 1024 * 1024;
    struct Row {
        const char* name;
        job::MachineSize machine;
        job::OutputKind kind;
        std::size_t files_left;
        std::size_t width;
    };
    const Row rows[] = {
        {"single-threaded kind on 8 cores", {8, 16 * kGiB}, job::OutputKind::Xvid, 20, 8},
        {"H.264 on 8 cores", {8, 16 * kGiB}, job::OutputKind::Mp4, 20, 2},
        {"sound alone on 8 cores", {8, 16 * kGiB}, job::OutputKind::Mp3, 20, 10},
        {"on 2 cores", {2, 4 * kGiB}, job::OutputKind::Avi, 20, 2},
        {"H.264 on 2 cores", {2, 4 * kGiB}, job::OutputKind::Iphone, 20, 1},
        {"never more than the files left", {8, 16 * kGiB}, job::OutputKind::Wmv, 3, 3},
        {"one file is one converter", {64, 64 * kGiB}, job::OutputKind::Ogg, 1, 1},
        {"little free memory", {8, 1 * kGiB}, job::OutputKind::Avi, 20, 5},
        {"memory not known", {8, 0}, job::OutputKind::Rm, 20, 8},
        {"at most the widest", {128, 512 * kGiB}, job::OutputKind::Wav, 500, job::kWidestQueue},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(job::QueueWidth(row.machine, row.kind, row.files_left), row.width);
    }
    const job::MachineSize here = job::ThisMachine();
    EXPECT_GE(here.cores, 1u);
    EXPECT_LE(here.cores, std::max(1u, std::thread::hardware_concurrency()));
}

}  // namespace
