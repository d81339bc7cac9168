/*
 * Checks the text helpers on fixed strings first, then the cleanup of a log that grows piece by
 * piece. The cleanup table runs twice: through CleanLog, which is handed the log so far with the
 * next piece, and through IncrementalLog, which keeps the log itself between pieces. Both must end
 * on the same expected text, so a rule changed in one and not in the other shows up as a failing
 * row.
 */
#include <gtest/gtest.h>

#include <vector>

#include "base/LogText.h"
#include "log/IncrementalLog.h"
#include "log/LogCleanup.h"

namespace {

const std::string kCredit = "Compiled by builds@quarvel.example";
const std::string kBlock = ": 4.3.0\r\n" + kCredit + "\r\nEnjoy it!\r\n";
const std::string kPressQ = "Press [q] to stop encoding";
const std::string kOverwrite = "Overwrite ? [y/N] Not overwriting - exiting";

struct TextRow {
    const char* name;
    std::string in;
    std::string out;
};

TEST(LogText, NormaliseBreaks) {
    const TextRow rows[] = {
        {"CR LF stays", "a\r\nb", "a\r\nb"},
        {"lone LF", "a\nb", "a\r\nb"},
        {"lone CR", "a\rb", "a\r\nb"},
        {"LF CR is two breaks", "a\n\rb", "a\r\n\r\nb"},
        {"CR CR LF", "a\r\r\nb", "a\r\n\r\nb"},
        {"break at the end", "a\r", "a\r\n"},
        {"empty", "", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(job::NormaliseBreaks(row.in), row.out);
    }
}

TEST(LogText, ThinningIsOneNonOverlappingPass) {
    // One pass turns two neighbouring breaks into one and moves on past them, without looking at
    // its own result again. Five breaks are two pairs and one left over, hence three; four become
    // two, not one.
    const TextRow rows[] = {
        {"one break stays", "a\r\nb", "a\r\nb"},
        {"two become one", "a\r\n\r\nb", "a\r\nb"},
        {"three become two", "a\r\n\r\n\r\nb", "a\r\n\r\nb"},
        {"four become two", "a\r\n\r\n\r\n\r\nb", "a\r\n\r\nb"},
        {"five become three", "a\r\n\r\n\r\n\r\n\r\nb", "a\r\n\r\n\r\nb"},
        {"only CR LF pairs count", "a\n\n\r\r", "a\n\n\r\r"},
        {"empty", "", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(job::Thin(row.in), row.out);
    }
}

TEST(LogText, LinesAndTheBreakAtTheEnd) {
    EXPECT_EQ(job::LogLines::FromText("").lines.size(), 0u);
    // A break at the end closes its line and opens no new one, so "a" and "a\r\n" give the same
    // lines. ToText must still tell them apart, as the round trip below requires.
    EXPECT_EQ(job::LogLines::FromText("a").lines, std::vector<std::string>{"a"});
    EXPECT_EQ(job::LogLines::FromText("a\r\n").lines, std::vector<std::string>{"a"});
    EXPECT_EQ(job::LogLines::FromText("\r\n").lines, std::vector<std::string>{""});
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(job::LogLines::FromText("a\r\n\r\n").lines, (std::vector<std::string>{"a", ""}));
    for (const std::string text : {"", "a", "a\r\n", "\r\n", "a\r\n\r\nb\r\n"}) {
        EXPECT_EQ(job::LogLines::FromText(text).ToText(), text);
    }
}

TEST(LogText, AddedLineComesAfterTheExistingLines) {
    EXPECT_EQ(job::AddLogLine("", "Output file: x"), "Output file: x\r\n");
    // The log keeps its way of ending: without a final break it gets one before the new line,
    // which then goes without. An empty log counts as ended, so there the new line does get its
    // break.
    EXPECT_EQ(job::AddLogLine("done", "Output file: x"), "done\r\nOutput file: x");
    EXPECT_EQ(job::AddLogLine("done\r\n", "Output file: x"), "done\r\nOutput file: x\r\n");
}

// Each row feeds its pieces to the cleanup one tick at a time, starting from an empty log.
struct CleanRow {
    const char* name;
    std::vector<std::string> pieces;
    std::string log;  // after the last piece
};

std::string Feed(const std::vector<std::string>& pieces) {
    std::string log;
    for (const auto& piece : pieces) {
        // The result goes back in as the next log, so a line left unfinished by one piece is still
        // open for the next: "frame=1" and then "0 fps=5" make one line.
        log = job::CleanLog(log, piece, kCredit);
    }
    return log;
}

std::string FeedIncremental(const std::vector<std::string>& pieces) {
    job::IncrementalLog log(kCredit);
    for (const auto& piece : pieces) {
        log.Clean(piece);
    }
    return log.Text();
}

TEST(LogCleanup, Table) {
    // The rows fix the order of the steps. Breaks are thinned both before and after lines are
    // trimmed and emptied: four bare breaks go to two and then to one, while four with blanks
    // between them pass the first thinning untouched and end as two. The first Overwrite text goes
    // before trimming and a later one after it, which is why "B" loses its blank and "C " keeps it
    // until the next tick.
    const CleanRow rows[] = {
        {"lone Press [q] line leaves no trace", {kPressQ + "\r\n"}, ""},
        {"line completed by the next piece", {"frame=1", "0 fps=5\r\n"}, "frame=10 fps=5\r\n"},
        {"blanks before the join are trimmed first", {"abc ", "def"}, "abcdef"},
        {"split CR LF is thinned again", {"a\r", "\nb"}, "a\r\nb"},
        {"lone CRs become trimmed lines", {"  one \r two\r three "}, "one\r\ntwo\r\nthree"},
        {"lone LF and LF CR", {"a\nb\n\rc"}, "a\r\nb\r\nc"},
        {"empty lines at the top dropped", {"\r\n \r\n\t\r\nfirst"}, "first"},
        {"one empty line between lines removed", {"a\r\n\r\nb"}, "a\r\nb"},
        {"three empty lines in one piece thinned twice", {"a\r\n\r\n\r\n\r\nb"}, "a\r\nb"},
        {"empty lines one per tick never pile up", {"a\r\n", "\r\n", "\r\n", "b"}, "a\r\nb"},
        {"blank lines from trimming thinned", {"a\r\n  \r\n \t\r\n  \r\nb"}, "a\r\n\r\nb"},
        {"signature block removed whole", {"in\r\n" + kBlock + "out"}, "in\r\nout"},
        {"second signature emptied line by line, three empty lines thinned to one",
         {kBlock + "a\r\n" + kBlock + "b"},
         "a\r\n\r\nb"},
        {"trimmed signature line vanishes between lines", {"a\r\n  Enjoy it!  \r\nb"}, "a\r\nb"},
        {"signature line vanishes at the end", {"a\r\n" + kCredit}, "a\r\n"},
        {"emptied line beside an empty line: the two become one",
         {"a\r\n\r\n\r\nEnjoy it!\r\nb"},
         "a\r\n\r\nb"},
        {"signature text is case-sensitive", {"a\r\nenjoy it!"}, "a\r\nenjoy it!"},
        {"Press [q] inside other text is kept",
         {"a\r\n" + kPressQ + "\r\nsay " + kPressQ + " now"},
         "a\r\nsay " + kPressQ + " now"},
        {"first Press [q] removed even inside text, exact line emptied",
         {"a " + kPressQ + "\r\n" + kPressQ + "\r\nb"},
         "a\r\nb"},
        {"Overwrite once in a line", {"File exists. " + kOverwrite}, "File exists."},
        {"Overwrite twice in a line", {"A " + kOverwrite + " B " + kOverwrite + " C"}, "A  B  C"},
        {"Overwrite removed after trimming leaves its blank",
         {"A\r\nB " + kOverwrite + "\r\nC " + kOverwrite},
         "A\r\nB\r\nC "},
        {"the next tick trims that blank",
         {"x " + kOverwrite + "\r\nC " + kOverwrite, "\r\n"},
         "x\r\nC\r\n"},
        {"blank piece on an empty log", {"   \r\n \t "}, ""},
        {"breaks only on an empty log", {"\r\n\r\n"}, ""},
        {"control characters are blanks",
         {"\x01\x1f"
          "text\x7f\x02"},
         "text\x7f"},
        {"UTF-8 passes unchanged", {" Входной файл: 動画.avi \r\n"}, "Входной файл: 動画.avi\r\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Feed(row.pieces), row.log);
        EXPECT_EQ(FeedIncremental(row.pieces), row.log);
    }
}

TEST(LogCleanup, EmptyLogAndPieceGiveAnEmptyLog) {
    // With nothing coming in, no line break may be made up.
    EXPECT_EQ(job::CleanLog("", "", kCredit), "");
}

}  // namespace
