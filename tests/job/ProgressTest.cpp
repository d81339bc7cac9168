/*
 * Checks how FFmpeg's console text becomes a position, a time left and the short texts shown for
 * them. Most tests are tables of input and expected value, where an empty optional means the
 * function must give no answer. The parser tests feed text in pieces to a fresh parser and then
 * ask for Duration and Fraction, which is position divided by duration. The sample messages below
 * are shared by the table of parser cases.
 */
#include <gtest/gtest.h>

#include <vector>

#include "media/Progress.h"

namespace {

// Lines as FFmpeg 5.1 printed them while converting a 2-second clip.
const std::string kInput =
    "Input #0, avi, from 'clip.avi':\n"
    "  Duration: 00:00:02.04, start: 0.000000, bitrate: 319 kb/s\n"
    "  Stream #0:0: Video: mpeg4 (Simple Profile) (xvid / 0x64697678), yuv420p, 176x144\n";
// Ends in a carriage return, as FFmpeg does when it redraws its status in place, while the last
// one ends in a newline. The parser has to take either as the end of a line.
const std::string kFirstProgress =
    "frame=    1 fps=0.0 q=0.0 size=       0kB time=00:00:00.06 bitrate=   5.5kbits/s "
    "speed=11.5x    \r";
const std::string kLastProgress =
    "frame=   51 fps=0.0 q=-1.0 Lsize=      34kB time=00:00:02.04 bitrate= 136.5kbits/s dup=1 "
    "drop=0 speed=21.3x    \n";

// Hours may have more than two digits, but minutes and seconds stop below 60, and text after the
// time is ignored. For example 01:02:03.50 is 3600 + 120 + 3.5 = 3723.5 seconds.
TEST(Progress, Timestamps) {
    const std::pair<const char*, std::optional<double>> rows[] = {
        {"00:00:02.04", 2.04},
        {"01:02:03.50, start: 0.0", 3723.5},
        {"123:00:00.00", 442800.0},
        {"00:00:07", 7.0},
        {"N/A, start: 0.000000", std::nullopt},
        {"-00:00:00.02", std::nullopt},
        {"00:00", std::nullopt},
        {"", std::nullopt},
        {"00:99:99.99", std::nullopt},
        {"00:00:60.00", std::nullopt},
        {"2562047:00:00.00", 2562047.0 * 3600},
        {"99999999999999999999:00:00.00", std::nullopt},
    };
    for (const auto& [text, seconds] : rows) {
        SCOPED_TRACE(text);
        const auto parsed = job::ParseTimestamp(text);
        ASSERT_EQ(parsed.has_value(), seconds.has_value());
        if (seconds) {
            // For the largest row, 9223369200 seconds, neighbouring doubles are about 2e-6 apart,
            // so this tolerance demands the exact value there.
            EXPECT_NEAR(*parsed, *seconds, 1e-9);
        }
    }
}

TEST(Progress, ClockTextStaysATime) {
    EXPECT_EQ(job::ClockText(3.4), "0:03");
    // Rounds to the nearest second, so 3723.5 becomes 3724, which is 1:02:04.
    EXPECT_EQ(job::ClockText(3723.5), "1:02:04");
    EXPECT_EQ(job::ClockText(2562047.0 * 3600), "2562047:00:00");
    // Huge values stop at 1e13 seconds: 2777777777 hours, 46 minutes and 40 seconds.
    EXPECT_EQ(job::ClockText(1e300), "2777777777:46:40");
    EXPECT_EQ(job::ClockText(-5), "0:00");
}

// One parser case: each string in reads is one Feed call, in order, and the two optionals are what
// the parser must report afterwards.
struct FeedRow {
    const char* name;
    std::vector<std::string> reads;
    std::optional<double> duration;
    std::optional<double> fraction;
};

TEST(Progress, FromTheConvertersMessages) {
    const FeedRow rows[] = {
        {"before anything", {}, std::nullopt, std::nullopt},
        {"duration only", {kInput}, 2.04, std::nullopt},
        {"first progress line", {kInput, kFirstProgress}, 2.04, 0.06 / 2.04},
        {"last progress line", {kInput + kFirstProgress + kLastProgress}, 2.04, 1.0},
        {"line split between two reads",
         {kInput + "frame=   30 fps=0.0 q=2.0 size=  20kB ti", "me=00:00:01.02 bitrate=1\r"},
         2.04,
         0.5},
        {"unfinished line is not read yet",
         {kInput + "frame=30 time=00:00:01.02"},
         2.04,
         std::nullopt},
        {"no duration",
         {"  Duration: N/A, start: 0.000000, bitrate: N/A\n", kFirstProgress},
         std::nullopt,
         std::nullopt},
        {"hours over 99",
         {"  Duration: 120:00:00.00, start: 0\n", "frame=1 time=60:00:00.00 speed=1x\r"},
         432000.0,
         0.5},
        {"time=N/A keeps the last position",
         {kInput, kFirstProgress, "frame=2 size=N/A time=N/A bitrate=N/A\r"},
         2.04,
         0.06 / 2.04},
        {"later Duration lines do not count",
         {kInput, "Input #1\n  Duration: 00:10:00.00\n", kFirstProgress},
         2.04,
         0.06 / 2.04},
        {"position past the end is 100%", {kInput, "time=00:00:03.00\r"}, 2.04, 1.0},
        {"other fields in other units do not matter",
         {kInput, "size=N/A time=00:00:01.02 bitrate=N/A speed= 193x elapsed=0:00:01.5\r"},
         2.04,
         0.5},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        job::ProgressParser parser;
        for (const auto& read : row.reads) {
            parser.Feed(read);
        }
        // ASSERT rather than EXPECT, because the lines below dereference the optional; a mismatch
        // ends the whole test, later rows included.
        ASSERT_EQ(parser.Duration().has_value(), row.duration.has_value());
        if (row.duration) {
            EXPECT_NEAR(*parser.Duration(), *row.duration, 1e-9);
        }
        ASSERT_EQ(parser.Fraction().has_value(), row.fraction.has_value());
        if (row.fraction) {
            EXPECT_NEAR(*parser.Fraction(), *row.fraction, 1e-9);
        }
    }
}

TEST(Progress, TimeLeftAndText) {
    // With nothing done yet there is no rate to project from.
    EXPECT_FALSE(job::TimeLeft(5, 0).has_value());
    // The time left is elapsed * (1 - fraction) / fraction, here 10 * 0.75 / 0.25 = 30.
    EXPECT_DOUBLE_EQ(*job::TimeLeft(10, 0.25), 30);
    EXPECT_DOUBLE_EQ(*job::TimeLeft(10, 1), 0);
    EXPECT_EQ(job::ProgressText(0.424, std::nullopt), "42%");
    // The two escaped bytes are a middle dot in UTF-8. The space after them also ends the hex
    // escape, which would otherwise swallow following hex digits.
    EXPECT_EQ(job::ProgressText(0.5, 65.4), "50% \xC2\xB7 1:05 left");
    EXPECT_EQ(job::ProgressText(0.1, 3725), "10% \xC2\xB7 1:02:05 left");
    EXPECT_EQ(job::ProgressText(1, 0), "100% \xC2\xB7 0:00 left");
}

TEST(Progress, AnAbsurdLengthGivesNoTimeLeft) {
    // More hours than FFmpeg can hold is no length at all: the bar shows it is busy.
    for (const std::string& hours : {std::string("99999999999999999"), std::string(400, '9')}) {
        job::ProgressParser parser;
        // The 400-digit hour count is beyond even a double's range. The position on the second
        // line is valid, yet without a duration it gives no fraction.
        parser.Feed("  Duration: " + hours + ":00:00.00, start: 0\ntime=00:00:01.00\r");
        EXPECT_FALSE(parser.Duration());
        EXPECT_FALSE(parser.Fraction());
    }
    // The estimate would be about 3e12 seconds, finite but too long to show; the next one
    // overflows to infinity.
    EXPECT_FALSE(job::TimeLeft(3, 1e-12));
    EXPECT_FALSE(job::TimeLeft(1e308, 1e-300));
}

TEST(Progress, ALongLineIsNeitherKeptNorRead) {
    job::ProgressParser parser;
    parser.Feed("  Duration: 00:00:10.00\n");
    for (int n = 0; n < 1000; ++n) {
        // Adds up to about 10 MB without a line end. Were any of it read, the position would be 9
        // of 10 seconds.
        parser.Feed(std::string(10000, 'x') + " time=00:00:09.00 ");
    }
    // The leading carriage return closes the overlong line, so the parser must recover and read
    // the next one: 5 / 10 = 0.5.
    parser.Feed("\rtime=00:00:05.00\r");
    EXPECT_DOUBLE_EQ(*parser.Fraction(), 0.5);
}

}  // namespace

// Units are powers of 1000, with one decimal below 10 and none from there on. 9'960 bytes would
// round to 10.0, so it drops the decimal, and zero or negative sizes show the 0.1 KB minimum.
TEST(Progress, SizesAreSaidInTheUnitsAPersonReads) {
    const std::pair<double, const char*> rows[] = {
        {0, "0.1 KB"},
        {512, "0.5 KB"},
        {9'940, "9.9 KB"},
        {9'960, "10 KB"},
        {350'400'000, "350 MB"},
        {1'234'000'000, "1.2 GB"},
        {12'600'000'000, "13 GB"},
        {2e12, "2.0 TB"},
        {-5, "0.1 KB"},
    };
    for (const auto& [bytes, text] : rows) {
        EXPECT_EQ(job::SizeText(bytes), text) << bytes;
    }
    EXPECT_EQ(job::ExpectedSizeText(1.2e9), "Expected size when done: about 1.2 GB (an estimate)");
}
