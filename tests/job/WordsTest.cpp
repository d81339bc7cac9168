// The words job:: writes itself, through the translator the window installs.
#include <gtest/gtest.h>

#include <cctype>
#include <system_error>

#include "base/Words.h"
#include "process/ConverterProcess.h"
#include "run/ConversionStart.h"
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
    job::Words::SetTranslator({}, [](const char* english, const char*, int) -> std::string {
        const std::string text = english;
        if (text == "%n of %1 files converted; not converted: %2.") {
            return "已转换 %n 个文件，共 %1 个；未转换：%2。";
        }
        return {};
    });
    std::vector<job::QueuedFile> files(2);
    files[0].input = "a.avi";
    files[0].outcome = job::FileOutcome::Written;
    files[1].input = "b.avi";
    files[1].outcome = job::FileOutcome::Refused;
    files[1].reason = "输入中没有可转换的声音。";
    EXPECT_EQ(job::QueueSummaryLine(files),
              "已转换 1 个文件，共 2 个；未转换：b.avi (输入中没有可转换的声音)。");
}

// The first files written, the rest refused.
std::vector<job::QueuedFile> Queue(std::size_t written, std::size_t files) {
    std::vector<job::QueuedFile> queue(files);
    for (std::size_t i = 0; i < files; ++i) {
        queue[i].input = std::string(1, char('a' + i)) + ".avi";
        queue[i].outcome = i < written ? job::FileOutcome::Written : job::FileOutcome::Refused;
    }
    return queue;
}

// French has a form for 0 and 1, and one for more; the translator hands over the form with
// %n in it, and the number goes in before the arguments.
TEST_F(Translated, ACountIsSaidInTheFormTheLanguageGivesItsNumber) {
    job::Words::SetTranslator(
        [](const char* english) -> std::string {
            return std::string(english) == "refused" ? "refusé" : "";
        },
        [](const char* english, const char*, int n) -> std::string {
            const std::string text = english;
            if (text == "%n of %1 files converted.") {
                return n < 2 ? "%n fichier sur %1 converti." : "%n fichiers sur %1 convertis.";
            }
            if (text == "%n of %1 files converted; not converted: %2.") {
                return n < 2 ? "%n fichier sur %1 converti ; pas de conversion pour %2."
                             : "%n fichiers sur %1 convertis ; pas de conversion pour %2.";
            }
            return {};
        });
    EXPECT_EQ(job::QueueSummaryLine(Queue(1, 2)),
              "1 fichier sur 2 converti ; pas de conversion pour b.avi (refusé).");
    EXPECT_EQ(job::QueueSummaryLine(Queue(2, 2)), "2 fichiers sur 2 convertis.");
    EXPECT_EQ(job::QueueSummaryLine(Queue(0, 1)),
              "0 fichier sur 1 converti ; pas de conversion pour a.avi (refusé).");
}

TEST(Words, ACountWithoutATranslatorIsTheEnglishTextWithItsNumber) {
    EXPECT_EQ(job::Words::tr("%n of %1 files converted.", nullptr, 3, {"4"}),
              "3 of 4 files converted.");
    // A file named "%n.avi" keeps its name.
    std::vector<job::QueuedFile> queue = Queue(0, 1);
    queue[0].input = "%n.avi";
    EXPECT_EQ(job::QueueSummaryLine(queue),
              "0 of 1 files converted; not converted: %n.avi (refused).");
}

// A reason inside the summary starts in lower case as the language writes it; the window gives
// Qt's rule for the language, the tests a small one for Cyrillic.
TEST_F(Translated, AReasonInsideTheSummaryIsLoweredByTheLanguagesRule) {
    std::vector<job::QueuedFile> queue = Queue(1, 3);
    queue[1].reason =
        "\xD0\x92\xD0\xBE \xD0\xB2\xD1\x85\xD0\xBE\xD0\xB4\xD0\xBD\xD0\xBE\xD0\xBC "
        "\xD1\x84\xD0\xB0\xD0\xB9\xD0\xBB\xD0\xB5.";  // "Во входном файле."
    queue[2].reason = "MPEG-4 refused it";
    job::Words::SetTranslator({}, {}, [](std::string_view letter) -> std::string {
        if (letter == "\xD0\x92") {  // В
            return "\xD0\xB2";
        }
        return std::string(letter);
    });
    EXPECT_EQ(
        job::QueueSummaryLine(queue),
        "1 of 3 files converted; not converted: b.avi (\xD0\xB2\xD0\xBE \xD0\xB2\xD1\x85\xD0\xBE"
        "\xD0\xB4\xD0\xBD\xD0\xBE\xD0\xBC \xD1\x84\xD0\xB0\xD0\xB9\xD0\xBB\xD0\xB5), c.avi "
        "(MPEG-4 refused it).");
    EXPECT_EQ(job::Words::Phrase("\xD0\x92."), "\xD0\x92");  // one letter stays as it is
    EXPECT_EQ(job::Words::Phrase(""), "");
}

// The colon between the refused name and the reason is the translation's: French spaces it,
// Chinese writes a wide one, and a message box puts the reason on a line of its own.
TEST_F(Translated, ARefusedOutputNameIsPunctuatedByTheLanguage) {
    job::Words::SetTranslator([](const char* english) -> std::string {
        const std::string text = english;
        if (text == "Cannot use the output name %1: %2.") {
            return "Impossible d'utiliser le nom de sortie %1\xC2\xA0: %2.";
        }
        if (text == "Cannot use the output name %1:\n%2.") {
            return "\xE6\x97\xA0\xE6\xB3\x95\xE4\xBD\xBF\xE7\x94\xA8 "
                   "%1\xEF\xBC\x9A\n%2\xE3\x80\x82";
        }
        return {};
    });
    job::ChosenName name;
    name.outcome = job::NamingOutcome::NameRefused;
    name.output = "/out/clip.mp4";
    name.error = std::make_error_code(std::errc::filename_too_long);
    std::string reason = name.error.message();
    reason[0] = char(std::toupper(static_cast<unsigned char>(reason[0])));
    EXPECT_EQ(job::NameRefusedText(name),
              "Impossible d'utiliser le nom de sortie /out/clip.mp4\xC2\xA0: " + reason + ".");
    EXPECT_EQ(job::NameRefusedText(name, true),
              "\xE6\x97\xA0\xE6\xB3\x95\xE4\xBD\xBF\xE7\x94\xA8 "
              "/out/clip.mp4\xEF\xBC\x9A\n" +
                  reason + "\xE3\x80\x82");
    job::Words::SetTranslator({});
    EXPECT_EQ(job::NameRefusedText(name, true),
              "Cannot use the output name /out/clip.mp4:\n" + reason + ".");
}

}  // namespace
