#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "IncrementalLog.h"
#include "LogCleanup.h"
#include "LogText.h"

namespace {

const std::string kCredit = "Compiled by builds@quarvel.example";

// Shows control characters so that a failing sequence can be read and replayed.
std::string Escaped(const std::string& text) {
    std::ostringstream out;
    for (unsigned char c : text) {
        if (c == '\r') {
            out << "\\r";
        } else if (c == '\n') {
            out << "\\n";
        } else if (c == '\\') {
            out << "\\\\";
        } else if (c < 32) {
            out << "\\x" << std::hex << int(c) << std::dec;
        } else {
            out << c;
        }
    }
    return out.str();
}

// Pieces made of the tokens that exercise every rule of the cleanup.
class PieceMaker {
  public:
    explicit PieceMaker(unsigned seed) : random_(seed) {}

    std::string Next() {
        static const std::vector<std::string> kTokens = {
            "\r",
            "\n",
            "\r\n",
            "\r\n",
            "\r\n\r\n",
            " ",
            "  ",
            "\t",
            "\x01",
            "\x1f",
            "x",
            "abc",
            "frame=  120 fps= 25 q=2.0 size=  512kB time=00:00:04.80",
            "Press [q] to stop encoding",
            "Press [q] to stop encoding\r\n",
            "Overwrite ? [y/N] Not overwriting - exiting",
            "Overwrite ? [y/N] Not overwriting - exiting Overwrite ? [y/N] Not overwriting - "
            "exiting",
            ": 4.3.0",
            kCredit,
            "Enjoy it!",
            ": 4.3.0\r\n" + kCredit + "\r\nEnjoy it!\r\n",
            "Enjoy it! ",
            " Enjoy it!\r\n",
            "Overwrite ? [y/N] Not",
            " overwriting - exiting",
            std::string(300, 'L'),
            "Входной файл 動画"};
        std::uniform_int_distribution<std::size_t> count(0, 8);
        std::uniform_int_distribution<std::size_t> pick(0, kTokens.size() - 1);
        std::string piece;
        for (std::size_t n = count(random_); n > 0; --n) {
            piece += kTokens[pick(random_)];
        }
        return piece;
    }
    bool OneIn(int n) { return std::uniform_int_distribution<int>(1, n)(random_) == 1; }

  private:
    std::mt19937 random_;
};

TEST(IncrementalLog, SameTextAsTheReferenceAfterEveryTick) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        PieceMaker maker(seed);
        job::IncrementalLog model(kCredit);
        std::string reference;
        std::string replay;
        for (int tick = 0; tick < 2000; ++tick) {
            if (maker.OneIn(150)) {
                replay += "[line]";
                reference = job::AddLogLine(reference, "Output file: /out/clip.mp4");
                model.AddLine("Output file: /out/clip.mp4");
            } else {
                const std::string piece = maker.Next();
                replay += "[" + Escaped(piece) + "]";
                reference = job::CleanLog(reference, piece, kCredit);
                model.Clean(piece);
            }
            if (model.Text() != reference) {
                FAIL() << "seed " << seed << ", tick " << tick << "\npieces: " << replay
                       << "\nreference: " << Escaped(reference)
                       << "\nincremental: " << Escaped(model.Text());
            }
        }
    }
}

TEST(IncrementalLog, ChangeTellsWhatToRedraw) {
    job::IncrementalLog model(kCredit);
    std::string shown;
    // Applies a change to a copy of the text kept line by line, as the window's box does.
    auto apply = [&shown](const job::IncrementalLog::Change& change) {
        std::size_t at = 0;
        for (std::size_t line = 0; line < change.first_line; ++line) {
            at = shown.find(job::kBreak, at) + job::kBreak.size();
        }
        shown = shown.substr(0, at) + change.text;
    };
    PieceMaker maker(7);
    for (int tick = 0; tick < 3000; ++tick) {
        apply(model.Clean(maker.Next()));
        ASSERT_EQ(shown, model.Text()) << "tick " << tick;
    }
    apply(model.AddLine("Output file: x"));
    EXPECT_EQ(shown, model.Text());
}

TEST(IncrementalLog, ActivePartStaysSmallOnAProgressLog) {
    job::IncrementalLog model(kCredit);
    for (int line = 0; line < 20000; ++line) {
        model.Clean("frame=" + std::to_string(line) + " fps=25 time=00:00:01.00 speed=1x\r");
    }
    EXPECT_GE(model.SettledLines(), 19998u);
    EXPECT_LT(model.ActiveSize(), 200u);
}

}  // namespace
