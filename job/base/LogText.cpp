/*
 * Turns outside text into log text and edits it, with plain functions that keep no state between
 * calls. Raw text goes through NormaliseBreaks first, because Thin, LogLines and AddLogLine
 * recognise only CR LF and would leave a lone CR or LF inside a line. DefusedText and DefusedName
 * share one pass and differ only in which control characters it replaces.
 */
#include "base/LogText.h"

namespace job {

std::string NormaliseBreaks(std::string_view text) {
    std::string result;
    // Leaves room for one lone CR or LF, which grows by a byte, in every sixteen characters.
    result.reserve(text.size() + text.size() / 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r') {
            // A CR that is the last character counts as a whole break, so a CR LF pair split
            // between two calls gives two breaks.
            if (i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
            result += kBreak;
        } else if (c == '\n') {
            result += kBreak;
        } else {
            result += c;
        }
    }
    return result;
}

std::string Thin(std::string_view text) {
    static constexpr std::string_view kDouble = "\r\n\r\n";
    std::string result;
    result.reserve(text.size());
    std::size_t from = 0;
    for (auto at = text.find(kDouble); at != std::string_view::npos;
         at = text.find(kDouble, from)) {
        result.append(text.substr(from, at - from));
        result += kBreak;
        // The search goes on in the source, past the whole match, so the break just written is
        // never paired with the next one.
        from = at + kDouble.size();
    }
    result.append(text.substr(from));
    return result;
}

std::string_view TrimControl(std::string_view text) {
    // Without the cast, UTF-8 bytes from 0x80 up would be negative where char is signed, and be
    // trimmed as blanks.
    auto is_blank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    while (!text.empty() && is_blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && is_blank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

namespace {

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

// The length of the direction control at text[at] in UTF-8, or 0: U+061C, U+200E, U+200F,
// U+202A to U+202E, U+2066 to U+2069.
std::size_t DirectionControlAt(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t k) {
        // Past the end reads as 0, which no direction control contains, so a cut-off sequence
        // gives length 0.
        return at + k < text.size() ? static_cast<unsigned char>(text[at + k]) : 0;
    };
    if (byte(0) == 0xD8 && byte(1) == 0x9C) {
        return 2;
    }
    if (byte(0) != 0xE2) {
        return 0;
    }
    const unsigned char second = byte(1);
    const unsigned char third = byte(2);
    const bool marks =
        second == 0x80 && (third == 0x8E || third == 0x8F || (third >= 0xAA && third <= 0xAE));
    const bool isolates = second == 0x81 && third >= 0xA6 && third <= 0xA9;
    return marks || isolates ? 3 : 0;
}

// The lead bytes looked for, 0xD8 and 0xE2, cannot be continuation bytes, so in valid UTF-8 a
// match never begins inside another character.
std::string Defused(std::string_view text, bool controls_too) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const auto c = static_cast<unsigned char>(text[at]);
        if (c == 0 || (controls_too && (c < 0x20 || c == 0x7F))) {
            out += kReplacementCharacter;
            ++at;
        } else if (const std::size_t length = DirectionControlAt(text, at)) {
            out += kReplacementCharacter;
            at += length;
        } else {
            out += text[at];
            ++at;
        }
    }
    return out;
}

}  // namespace

std::string DefusedText(std::string_view text) {
    return Defused(text, false);
}

std::string DefusedName(std::string_view name) {
    return Defused(name, true);
}

bool RemoveFirst(std::string& text, std::string_view what) {
    const auto at = text.find(what);
    if (at == std::string::npos) {
        return false;
    }
    text.erase(at, what.size());
    return true;
}

LogLines LogLines::FromText(std::string_view normalised) {
    LogLines result;
    if (normalised.empty()) {
        return result;
    }
    std::size_t from = 0;
    for (auto at = normalised.find(kBreak); at != std::string_view::npos;
         at = normalised.find(kBreak, from)) {
        result.lines.emplace_back(normalised.substr(from, at - from));
        from = at + kBreak.size();
    }
    // For "a\r\n" from ends at 3, the size, so the flag is set and no empty last line is added.
    if (from < normalised.size()) {
        result.lines.emplace_back(normalised.substr(from));
    } else {
        result.ends_with_break = true;
    }
    return result;
}

std::string LogLines::ToText() const {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            text += kBreak;
        }
        text += lines[i];
    }
    if (ends_with_break && !lines.empty()) {
        text += kBreak;
    }
    return text;
}

std::string AddLogLine(std::string_view log, std::string_view line) {
    std::string text(log);
    // The text keeps its way of ending: "a" plus "b" gives "a\r\nb", while "a\r\n" plus "b" gives
    // "a\r\nb\r\n".
    if (text.empty() || text.ends_with(kBreak)) {
        text += line;
        text += kBreak;
    } else {
        text += kBreak;
        text += line;
    }
    return text;
}

}  // namespace job
