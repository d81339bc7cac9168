#include <gtest/gtest.h>

#include "base/LogText.h"
#include "log/ConverterTextDecoder.h"

namespace {

const std::string kReplacement = "\xEF\xBF\xBD";

TEST(ConverterTextDecoder, CharacterSplitAtEveryPointIsKeptWhole) {
    for (const std::string text : {"é", "ж", "動", "😀"}) {
        for (std::size_t cut = 1; cut < text.size(); ++cut) {
            SCOPED_TRACE(text + " cut at " + std::to_string(cut));
            job::ConverterTextDecoder decoder;
            const std::string first = decoder.Decode("a" + text.substr(0, cut));
            EXPECT_EQ(first, "a");
            const std::string second = decoder.Decode(text.substr(cut) + "b");
            EXPECT_EQ(first + second, "a" + text + "b");
            EXPECT_EQ(decoder.Flush(), "");
        }
    }
}

TEST(ConverterTextDecoder, InvalidBytesAreReplaced) {
    const std::pair<std::string, std::string> rows[] = {
        {"plain ASCII\r\n", "plain ASCII\r\n"},
        {"Latin-1 \xE9t\xE9", "Latin-1 " + kReplacement + "t" + kReplacement},
        {"lone continuation \x80!", "lone continuation " + kReplacement + "!"},
        {"overlong \xC0\xAF", "overlong " + kReplacement + kReplacement},
        {"surrogate \xED\xA0\x80", "surrogate " + kReplacement + kReplacement + kReplacement},
        {"cut short \xE5\x8B then ASCII", "cut short " + kReplacement + " then ASCII"},
    };
    for (const auto& [bytes, text] : rows) {
        SCOPED_TRACE(bytes);
        job::ConverterTextDecoder decoder(job::ReplaceInvalidUtf8);
        std::string decoded = decoder.Decode(bytes);
        decoded += decoder.Flush();
        EXPECT_EQ(decoded, text);
    }
}

// What the converter writes can reverse the direction of the rest of a line, or carry NUL
// bytes into the copied log; both are shown as the replacement character.
TEST(ConverterTextDecoder, DirectionControlsAndNulBytesAreMadeHarmless) {
    const std::pair<std::string, std::string> rows[] = {
        {"to 'evil\xE2\x80\xAE"
         "4pm.avi'\n",
         "to 'evil" + kReplacement + "4pm.avi'\n"},
        {"\xE2\x81\xA6isolate\xE2\x81\xA9", kReplacement + "isolate" + kReplacement},
        {"mark\xE2\x80\x8F \xD8\x9C", "mark" + kReplacement + " " + kReplacement},
        {std::string("nul\0byte\r\n", 10), "nul" + kReplacement + "byte\r\n"},
        {"kept: \xE2\x80\x94 \xE2\x80\xA6 \xD8\xA7", "kept: \xE2\x80\x94 \xE2\x80\xA6 \xD8\xA7"},
    };
    for (const auto& [bytes, text] : rows) {
        SCOPED_TRACE(bytes);
        job::ConverterTextDecoder decoder(job::ReplaceInvalidUtf8);
        std::string decoded = decoder.Decode(bytes);
        decoded += decoder.Flush();
        EXPECT_EQ(decoded, text);
    }
    // A name in a line of the program's own keeps to that line.
    EXPECT_EQ(job::DefusedName("/out/a\nb\t\xE2\x80\xAE"
                               "c.mp4"),
              "/out/a" + kReplacement + "b" + kReplacement + kReplacement + "c.mp4");
}

TEST(ConverterTextDecoder, UnfinishedCharacterAtTheEndIsFlushed) {
    job::ConverterTextDecoder decoder(job::ReplaceInvalidUtf8);
    EXPECT_EQ(decoder.Decode("end \xE5\x8B"), "end ");
    EXPECT_EQ(decoder.Flush(), kReplacement);
    EXPECT_EQ(decoder.Flush(), "");
}

}  // namespace

namespace {

// Stands in for the OEM code page: marks what it was given.
std::string MarkFallback(std::string_view bytes) {
    return "<" + std::string(bytes) + ">";
}

TEST(ConverterTextDecoder, EachLineIsUtf8WhenValidAndFallsBackWhole) {
    job::ConverterTextDecoder decoder(MarkFallback);
    std::string text = decoder.Decode("Входной файл\r\nC:\\\x8A\xAE\xAD\r\nok\n");
    text += decoder.Decode("\x82 last");
    text += decoder.Flush();
    EXPECT_EQ(text, "Входной файл\r\n<C:\\\x8A\xAE\xAD\r>\nok\n<\x82 last>");
}

TEST(ConverterTextDecoder, UnfinishedCharacterWaitsButTheLineSoFarIsShown) {
    job::ConverterTextDecoder decoder(MarkFallback);
    EXPECT_EQ(decoder.Decode("frame=1 \xE5"), "frame=1 ");
    EXPECT_EQ(decoder.Decode("\x8B\x95\r"), "動\r");
    // A lead byte that never gets its continuation goes to the fallback with what follows.
    EXPECT_EQ(decoder.Decode("x\xE5"), "x");
    EXPECT_EQ(decoder.Decode("!\n"), "<\xE5!\n>");
}

}  // namespace

namespace {

#ifdef _WIN32
// Wine gives the OEM code page 437 for the C.UTF-8 locale the tests run it with.
TEST(ConverterTextDecoder, OnWindowsNonUtf8LinesAreReadInTheOemCodePage) {
    job::ConverterTextDecoder decoder;
    std::string text = decoder.Decode("Datei: \x84\x94\x81.avi\r\nВходной 動画\r\n");
    text += decoder.Decode("frame=1 \xE5");
    text += decoder.Decode("\x8B\x95\r");
    EXPECT_EQ(text, "Datei: äöü.avi\r\nВходной 動画\r\nframe=1 動\r");
    EXPECT_EQ(job::OemToUtf8("\x82\x8E"), "éÄ");
}
#else
TEST(ConverterTextDecoder, ElsewhereInvalidBytesAreReplacedNatively) {
    job::ConverterTextDecoder decoder;
    EXPECT_EQ(decoder.Decode("Datei: \x84.avi\r\n"), "Datei: \xEF\xBF\xBD.avi\r\n");
}
#endif

}  // namespace
