// The words job:: writes itself, through the translator the window installs.
#include <gtest/gtest.h>

#include "base/Words.h"
#include "process/ConverterProcess.h"
#include "run/InputQueue.h"

namespace {

struct Translated : testing::Test {
    // The translator is set through a static call and would outlast the test; clearing it here,
    // even after a failed check, lets the next test start in English.
    ~Translated() override { job::Words::SetTranslator({}); }
};

TEST(Filled, ReplacesEachPlaceholderOnceAndLeavesTheRest) {
    // An argument that holds a placeholder (a file named "%2.avi") stays as it is.
    EXPECT_EQ(job::Filled("%1 (%2)", {"%2.avi", "refused"}), "%2.avi (refused)");
    // The percent sign after %1 is plain text, so "50" gives "50%".
    EXPECT_EQ(job::Filled("%1% of %2", {"50", "1:00"}), "50% of 1:00");
    // %3 has no argument and the last % has no digit, so both stay.
    EXPECT_EQ(job::Filled("%3 and %", {"a"}), "%3 and %");
}

TEST_F(Translated, TheTranslatorsWordsAreUsedAndEnglishWhereItHasNone) {
    job::Words::SetTranslator([](const char* english) -> std::string {
        const std::string text = english;
        if (text == "%1: %2.") {
            return "%1 : %2.";
        }
        if (text == "Conversion failed (exit code %1)") {
            return "Échec de la conversion (code de sortie %1)";
        }
        return {};  // not translated
    });
    // Two patterns are filled in turn: the exit code goes into the failure phrase, then phrase and
    // reason go into "%1 : %2.", whose space before the colon shows that the translated pattern
    // was used.
    EXPECT_EQ(job::FailureLine({1, 0}, "le disque est plein"),
              "Échec de la conversion (code de sortie 1) : le disque est plein.");
    EXPECT_EQ(job::Words::tr("Conversion stopped."), "Conversion stopped.");
}

TEST_F(Translated, TheQueuesSummaryEndsAPhraseAtAWideFullStop) {
    job::Words::SetTranslator([](const char* english) -> std::string {
        const std::string text = english;
        if (text == "%1 of %2 files converted; not converted: %3.") {
            return "已转换 %1 个文件，共 %2 个；未转换：%3。";
        }
        return {};
    });
    std::vector<job::QueuedFile> files(2);
    files[0].input = "a.avi";
    files[0].outcome = job::FileOutcome::Written;
    files[1].input = "b.avi";
    files[1].outcome = job::FileOutcome::Refused;
    files[1].reason = "输入中没有可转换的声音。";
    // The reason's own "。" is dropped inside the brackets, so only the one from the summary's
    // pattern ends the line.
    EXPECT_EQ(job::QueueSummaryLine(files),
              "已转换 1 个文件，共 2 个；未转换：b.avi (输入中没有可转换的声音)。");
}

}  // namespace
