/*
 * Checks the queue that hands out input files one at a time, and the texts that report on it.
 * Recording an outcome stores it for the current file and moves on to the next, so the order of
 * the calls decides which file gets which outcome. The text functions keep no state of their own:
 * they work from the index, figures or file list passed in.
 */
#include <gtest/gtest.h>

#include "run/InputQueue.h"

using job::FileOutcome;
using job::InputQueue;

TEST(InputQueue, TakesTheFilesInTurnAndKeepsEachOutcome) {
    InputQueue queue({"/in/a.avi", "/in/b.avi", "/in/c.avi"});
    EXPECT_EQ(queue.Current(), 0u);
    queue.Record(FileOutcome::Failed);
    EXPECT_EQ(queue.Current(), 1u);
    queue.Record(FileOutcome::Written);
    queue.Record(FileOutcome::NoOutput);
    // Three outcomes for three files leave no current index, so the optional is empty rather than
    // 3.
    EXPECT_FALSE(queue.Current());
    queue.Record(FileOutcome::Written);  // nothing is waiting: changes nothing
    EXPECT_EQ(queue.Files()[2].outcome, FileOutcome::NoOutput);
}

TEST(InputQueue, StopGivesUpTheFilesStillWaiting) {
    InputQueue queue({"a.avi", "b.avi", "c.avi"});
    queue.Record(FileOutcome::Written);
    queue.Record(FileOutcome::Stopped);
    // b.avi already has its outcome and keeps "stopped"; only c.avi, still waiting, becomes "not
    // started".
    queue.CancelRest();
    EXPECT_FALSE(queue.Current());
    EXPECT_EQ(job::QueueSummaryLine(queue.Files()),
              "1 of 3 files converted; not converted: b.avi (stopped), c.avi (not started).");
}

TEST(InputQueue, Texts) {
    EXPECT_EQ(job::QueueHeaderLine(1, 5, "C:\\in\\b.avi"), "[2 of 5] C:\\in\\b.avi");
    // The index counts from 0 and the text from 1, so 1 gives "2 of 5"; 190 seconds is 3 minutes
    // 10. The escaped bytes are a middle dot in UTF-8.
    EXPECT_EQ(job::QueueProgressText(1, 5, 0.42, 190.0), "2 of 5 \xC2\xB7 42% \xC2\xB7 3:10 left");
    // A fraction of zero is still shown as 0%, while a missing fraction or time drops its part
    // with its dot.
    EXPECT_EQ(job::QueueProgressText(0, 5, 0.0, std::nullopt), "1 of 5 \xC2\xB7 0%");
    EXPECT_EQ(job::QueueProgressText(4, 5, std::nullopt, std::nullopt), "5 of 5");

    const std::vector<job::QueuedFile> all_written{{"a.avi", FileOutcome::Written, {}},
                                                   {"b.avi", FileOutcome::Written, {}}};
    EXPECT_EQ(job::QueueSummaryLine(all_written), "2 of 2 files converted.");
    const std::vector<job::QueuedFile> mixed{{"a.avi", FileOutcome::Refused, {}},
                                             {"b.avi", FileOutcome::Written, {}},
                                             {"c.avi", FileOutcome::NoOutput, {}},
                                             {"d.avi", FileOutcome::Failed, {}}};
    EXPECT_EQ(job::QueueSummaryLine(mixed),
              "1 of 4 files converted; not converted: a.avi (refused), c.avi (no output), d.avi "
              "(failed).");
    // A known reason is said instead of the outcome's word.
    const std::vector<job::QueuedFile> reasons{
        {"a.avi", FileOutcome::Refused, "The input has no sound to convert."},
        {"b.avi", FileOutcome::Failed, "the disk is full"},
        {"c.avi", FileOutcome::Failed, "MPEG-4 refused it"}};
    // To fit inside the brackets, a reason loses its closing full stop and "The" its capital, but
    // "MPEG-4" must stay as it is.
    EXPECT_EQ(job::QueueSummaryLine(reasons),
              "0 of 3 files converted; not converted: a.avi (the input has no sound to convert), "
              "b.avi (the disk is full), c.avi (MPEG-4 refused it).");
}

// A large folder's queue names the first files not converted and counts the rest.
TEST(InputQueue, ASummaryOfThousandsNamesTheFirstAndCountsTheRest) {
    std::vector<job::QueuedFile> files(10000);
    for (std::size_t i = 0; i < files.size(); ++i) {
        files[i].input = "/in/" + std::to_string(i) + ".avi";
        // Even indexes are refused, which makes 5000 of each outcome.
        files[i].outcome = i % 2 ? job::FileOutcome::Written : job::FileOutcome::Refused;
    }
    const std::string line = job::QueueSummaryLine(files);
    // Searching backwards from position 0 can match only at the start, so this tests the line's
    // prefix.
    EXPECT_EQ(line.rfind("5000 of 10000 files converted; not converted: /in/0.avi (refused), "
                         "/in/2.avi (refused), ",
                         0),
              0u)
        << line.substr(0, 200);
    // The fifty names are the even numbers 0 to 98, leaving 5000 - 50 = 4950 to count.
    EXPECT_NE(line.find("/in/98.avi (refused) and 4950 more."), std::string::npos) << line;
    EXPECT_EQ(line.find("/in/100.avi"), std::string::npos);
    // Fifty are named whole.
    files.resize(100);
    // Indexes 0 to 99 hold exactly 50 refused files, the most that fit without a count.
    EXPECT_EQ(job::QueueSummaryLine(files).find(" more."), std::string::npos);
}
