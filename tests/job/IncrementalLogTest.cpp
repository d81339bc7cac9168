/*
 * Random pieces of converter output are fed to an incremental log model, and after each one its
 * text must equal what the plain reference functions give when they clean the whole text again. A
 * second check replays the change that each call returns on a separate copy, which shows that a
 * change alone is enough to keep a display in step. The later tests set small limits and check
 * which lines leave, what the notice at the top says and where an overlong line is cut. The random
 * tests use fixed seeds, so that a failure can be repeated.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>

#include "base/LogText.h"
#include "log/IncrementalLog.h"
#include "log/LogCleanup.h"

namespace {

// Given to the reference and the model alike, and also used as a token, so both have the same line
// to look for.
const std::string kCredit = "Compiled by builds@quarvel.example";

// Shows control characters so that a failing sequence can be read and replayed.
std::string Escaped(const std::string& text) {
    // The loop reads unsigned chars, so the bytes of a UTF-8 character are 128 or more and pass
    // through unchanged; as signed chars they would be below 32 and come out as escapes.
    std::ostringstream out;
    for (unsigned char c : text) {
        if (c == '\r') {
            out << "\\r";
        } else if (c == '\n') {
            out << "\\n";
        } else if (c == '\\') {
            out << "\\\\";
        } else if (c < 32) {
            // The cast prints the code and not the character, so byte 0x1f becomes \x1f; std::dec
            // puts the stream back for what follows.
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
        // Some tokens are halves that make a whole only when they meet: "Overwrite ? [y/N] Not"
        // followed by " overwriting - exiting" gives the full prompt, within one piece or across
        // two. "\r\n" is listed twice to be drawn twice as often.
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
        // Both bounds are inclusive: a piece has up to 8 tokens and may be empty, which tests a
        // tick without output, and the last index to pick is size() - 1.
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
    // Next and OneIn draw from this one engine, so the sequence depends on the seed and on the
    // order of the calls. The standard does not fix what the distributions return, so a seed
    // repeats its pieces only with the same library.
    std::mt19937 random_;
};

// The reference takes the whole text so far and returns the new one, while the model keeps its own
// state between calls. Comparing on every tick makes the last piece of the replay the one that
// broke the match.
TEST(IncrementalLog, SameTextAsTheReferenceAfterEveryTick) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        PieceMaker maker(seed);
        job::IncrementalLog model(kCredit);
        std::string reference;
        std::string replay;
        for (int tick = 0; tick < 2000; ++tick) {
            // On average one tick in 150 adds a line of the program's own, about 13 in a run of
            // 2000, so such lines land amid unfinished converter output too.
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

// Applies each change to a copy of the text, as the window's box does, and keeps the copy
// equal to the model's text.
class Mirror {
  public:
    // The order of the steps matters, since each offset is valid only after the step before. With
    // "AABB" settled and "c" active, a change that settles "CC", drops "AA", sets the notice "[1]"
    // and has "d" active moves settled_end_ from 4 to 6, 4 and 7, and gives "[1]BBCCd". A failed
    // ASSERT leaves only this method, not the test.
    void Apply(const job::IncrementalLog::Change& change) {
        // The old active part goes first, because each change brings the new one in full.
        shown_.resize(settled_end_);
        if (!change.reopened.empty()) {
            // Reopened text is the tail of the settled part, taken back because it may still
            // change; it must match what is shown there.
            settled_end_ -= change.reopened.size();
            ASSERT_EQ(shown_.substr(settled_end_), change.reopened);
            shown_.resize(settled_end_);
        }
        shown_ += change.settled;
        settled_end_ += change.settled.size();
        // Dropping comes after the new settled text is added, so a change may also drop lines that
        // it has just settled. The oldest lines begin right behind the notice.
        if (!change.dropped.empty()) {
            ASSERT_EQ(shown_.substr(notice_end_, change.dropped.size()), change.dropped);
            shown_.erase(notice_end_, change.dropped.size());
            settled_end_ -= change.dropped.size();
        }
        if (change.notice) {
            shown_.replace(0, notice_end_, *change.notice);
            // This needs the old notice_end_, so it stands before the assignment below. A count
            // that goes from 9 to 10 makes the notice one byte longer and moves the settled end by
            // one.
            settled_end_ = settled_end_ - notice_end_ + change.notice->size();
            notice_end_ = change.notice->size();
        }
        shown_ += change.active;
    }
    const std::string& Shown() const { return shown_; }

  private:
    // The notice takes the bytes up to notice_end_, the settled text those up to settled_end_, and
    // the active text the rest.
    std::string shown_;
    std::size_t notice_end_ = 0;
    std::size_t settled_end_ = 0;
};

// The copy sees only the changes, never the model's text, so anything left out of a change shows
// up as a difference.
TEST(IncrementalLog, ChangeTellsWhatToRedraw) {
    job::IncrementalLog model(kCredit);
    Mirror mirror;
    PieceMaker maker(7);
    for (int tick = 0; tick < 3000; ++tick) {
        mirror.Apply(model.Clean(maker.Next()));
        ASSERT_EQ(mirror.Shown(), model.Text()) << "tick " << tick;
    }
    mirror.Apply(model.AddLine("Output file: x"));
    EXPECT_EQ(mirror.Shown(), model.Text());
}

// Pieces that build lines of up to a megabyte, with everything that may change a line's end
// or its middle arriving among them; the "Overwrite" prompt only when asked for.
std::string LongLinePiece(std::mt19937& random, bool prompts) {
    static const std::vector<std::string> kTokens = {
        std::string(100000, 'L'),
        std::string(3000, 'M') + " " + std::string(3000, 'N'),
        "abc",
        " ",
        "   \t",
        "Overwrite ? [y/N] Not overwriting - exiting",
        "Overwrite ? [y/N] Not overwriting - exitingOverwrite ? [y/N] Not overwriting - exiting",
        "Overwrite ? [y/N] Not",
        " overwriting - exiting",
        "Enjoy it!",
        "Press [q] to stop encoding",
        "Входной файл 動画",
        "\r",
        "\r\n",
        "\n\n",
    };
    std::uniform_int_distribution<std::size_t> count(0, 6);
    std::uniform_int_distribution<std::size_t> pick(0, kTokens.size() - 1);
    std::string piece;
    for (std::size_t n = count(random); n > 0; --n) {
        const std::string& token = kTokens[pick(random)];
        if (!prompts && token.find("write") != std::string::npos) {
            // "write" is found in the tokens that begin a prompt but not in " overwriting -
            // exiting", which stays in and cannot form a prompt alone.
            continue;
        }
        // Line breaks are rare, so lines grow long.
        if (token.find_first_of("\r\n") != std::string::npos && random() % 40 != 0) {
            // Three of the fifteen tokens hold a break and one in forty of those is let through,
            // so about one draw in 200 ends a line.
            continue;
        }
        piece += token;
    }
    return piece;
}

TEST(IncrementalLog, SameTextAsTheReferenceWithLinesOfAMegabyte) {
    for (unsigned seed = 1; seed <= 2; ++seed) {
        // Prompts pile up in a line faster than one a tick leaves it, so such a line is cleaned
        // whole; without them a tick cleans only the end of the unfinished line.
        const bool prompts = seed % 2 == 0;
        std::mt19937 random(seed);
        job::LogLimits no_bounds;  // the bounds are tested on their own below
        // Neither byte limit can be reached with 2^40, so nothing is cut or dropped for its size
        // and the reference stays comparable.
        no_bounds.max_bytes = no_bounds.max_line_bytes = std::size_t(1) << 40;
        job::IncrementalLog model(kCredit, no_bounds);
        Mirror mirror;
        std::string reference;
        std::size_t longest = 0;
        for (int tick = 0; tick < 200; ++tick) {
            const std::string piece = LongLinePiece(random, prompts);
            reference = job::CleanLog(reference, piece, kCredit);
            mirror.Apply(model.Clean(piece));
            // This is the length of the unfinished line plus one. Without a line break rfind
            // returns npos and the unsigned subtraction wraps to the same result: "ab" gives 3,
            // and so does "x\nab".
            longest = std::max(longest, reference.size() - reference.rfind('\n'));
            if (model.Text() != reference) {
                const std::string text = model.Text();
                std::size_t at = 0;
                while (at < text.size() && at < reference.size() && text[at] == reference[at]) {
                    ++at;
                }
                // The texts can be megabytes long, so only 120 bytes are printed, from 60 before
                // the first difference; at 1000 that is from 940. The test for 60 keeps the
                // subtraction from wrapping below zero.
                const std::size_t from = at > 60 ? at - 60 : 0;
                FAIL() << "seed " << seed << ", tick " << tick << ": differs at " << at << " of "
                       << reference.size()
                       << "\nreference: " << Escaped(reference.substr(from, 120))
                       << "\nincremental: " << Escaped(text.substr(from, 120))
                       << "\npiece: " << Escaped(piece.substr(0, 300));
            }
            ASSERT_EQ(mirror.Shown(), reference) << "seed " << seed << ", tick " << tick;
            if (!prompts) {
                ASSERT_LT(model.ActiveSize(), 32u * 1024 + piece.size()) << "tick " << tick;
            }
        }
        // Without this the test could pass on short lines and prove nothing about long ones.
        EXPECT_GT(longest, 1000000u);
    }
}

TEST(IncrementalLog, LongLineAndPiecesEndingInsideACrLf) {
    job::IncrementalLog model(kCredit);
    std::string reference;
    // The ASSERT returns from the lambda only, so the pieces after a mismatch are still fed.
    const auto feed = [&](const std::string& piece) {
        reference = job::CleanLog(reference, piece, kCredit);
        model.Clean(piece);
        ASSERT_EQ(model.Text(), reference);
    };
    for (int n = 0; n < 200; ++n) {
        feed(std::string(5000, char('a' + n % 26)));
    }
    // Each CR LF from here on is split between two pieces, and the text must match in between as
    // well, while it is still open whether a line feed follows.
    feed("end\r");
    feed("\nnext line\r");
    feed("\n\r");
    feed("\nlast");
    EXPECT_LT(model.ActiveSize(), 100u);
}

TEST(IncrementalLog, ActivePartStaysSmallOnAProgressLog) {
    job::IncrementalLog model(kCredit);
    for (int line = 0; line < 20000; ++line) {
        model.Clean("frame=" + std::to_string(line) + " fps=25 time=00:00:01.00 speed=1x\r");
    }
    // At most two of the 20000 lines may be unsettled; each has about 45 bytes, so the active part
    // stays well below 200.
    EXPECT_GE(model.SettledLines(), 19998u);
    EXPECT_LT(model.ActiveSize(), 200u);
}

}  // namespace

namespace {

TEST(IncrementalLog, BeyondTheBoundTheOldestLinesLeaveAndTheTopSaysHowMany) {
    job::LogLimits limits;
    limits.max_lines = 100;
    limits.max_bytes = 1 << 20;
    job::IncrementalLog model(kCredit, limits);
    Mirror mirror;
    std::string reference;
    for (int line = 0; line < 1000; ++line) {
        const std::string piece = "frame=" + std::to_string(line) + "\r";
        mirror.Apply(model.Clean(piece));
        ASSERT_EQ(mirror.Shown(), model.Text()) << "line " << line;
        if (line < 99) {
            reference = job::CleanLog(reference, piece, kCredit);
            ASSERT_EQ(model.Text(), reference);  // below the bound, exactly the reference
        }
        // The notice is a line of the text too, so it counts towards the 100.
        job::LogLines lines = job::LogLines::FromText(model.Text());
        ASSERT_LE(lines.lines.size(), limits.max_lines);
    }
    const job::LogLines lines = job::LogLines::FromText(model.Text());
    const std::string notice =
        "[" + std::to_string(model.DroppedLines()) + " earlier lines dropped]";
    EXPECT_EQ(lines.lines.front(), notice);
    EXPECT_EQ(lines.lines.back(), "frame=999");
    // Every line after the notice is one of the newest, in order.
    const std::size_t first = 1000 - (lines.lines.size() - 1);
    // One line is the notice, the others are frames. If 100 lines are left, 99 are frames and the
    // first is 1000 - 99 = 901, which is also the number dropped, as frames 0 to 900 are gone.
    EXPECT_EQ(model.DroppedLines(), first);
    for (std::size_t i = 1; i < lines.lines.size(); ++i) {
        ASSERT_EQ(lines.lines[i], "frame=" + std::to_string(first + i - 1));
    }
}

TEST(IncrementalLog, ByteBoundDropsLinesToo) {
    job::LogLimits limits;
    limits.max_bytes = 100000;
    limits.max_line_bytes = 50000;
    job::IncrementalLog model(kCredit, limits);
    // About 300000 bytes go in against a limit of 100000, so roughly two thirds must leave; no
    // single line comes near its own limit.
    for (int line = 0; line < 100; ++line) {
        model.Clean(std::string(3000, 'x') + std::to_string(line) + "\n");
    }
    EXPECT_LE(model.Text().size(), limits.max_bytes);
    EXPECT_GT(model.DroppedLines(), 0u);
    EXPECT_TRUE(model.Text().ends_with("x99\r\n"));
}

TEST(IncrementalLog, AnUnfinishedLineIsCutAtTheBoundUpToTheNextBreak) {
    job::LogLimits limits;
    limits.max_line_bytes = 100000;
    job::IncrementalLog model(kCredit, limits);
    Mirror mirror;
    mirror.Apply(model.Clean("before\n"));
    for (int piece = 0; piece < 100; ++piece) {
        mirror.Apply(model.Clean(std::string(4000, 'y') + "Ж"));  // a character on every edge
        // About 400000 bytes arrive without a break, yet the text may not grow along with them.
        ASSERT_LT(model.Text().size(), 2 * limits.max_line_bytes);
    }
    // The rest of the cut line is discarded up to its break, and "after" is shown again as a line
    // of its own.
    mirror.Apply(model.Clean("yyy rest of the long line\r\nafter"));
    EXPECT_EQ(mirror.Shown(), model.Text());
    const job::LogLines lines = job::LogLines::FromText(model.Text());
    ASSERT_EQ(lines.lines.size(), 3u);
    EXPECT_EQ(lines.lines[0], "before");
    EXPECT_TRUE(lines.lines[1].ends_with(job::IncrementalLog::kCutNote));
    // The end of the cut line stays active a while, so the cut may come a little later.
    EXPECT_LE(lines.lines[1].size(), limits.max_line_bytes + 300);
    EXPECT_GE(lines.lines[1].size(), limits.max_line_bytes - 300);
    EXPECT_EQ(lines.lines[2], "after");
    // The cut line is still valid UTF-8: it ends on a whole character.
    const std::string kept =
        lines.lines[1].substr(0, lines.lines[1].size() - job::IncrementalLog::kCutNote.size());
    // "Ж" takes two bytes, so a cut between them would leave its first byte at the end, which
    // matches neither case.
    EXPECT_TRUE(kept.ends_with("y") || kept.ends_with("Ж"));
}

}  // namespace
