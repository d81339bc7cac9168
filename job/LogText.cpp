/*
 * Provides the text steps of the log cleanup. NormaliseBreaks comes first, because Thin and
 * LogLines::FromText recognise only the CR LF pair. LogLines splits text into lines and joins them
 * again, remembering whether the last one was closed by a break.
 */
#include "LogText.h"

namespace job {

std::string NormaliseBreaks(std::string_view text) {
    std::string result;
    result.reserve(text.size() + text.size() / 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r') {
            // A CR LF pair counts as one break, but CR CR LF as two: the lone CR, then the pair.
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

// Halves runs of breaks in a single pass without looking again at its own output: two breaks
// become one, three become two and four become two. A long run therefore needs several calls to
// shrink to one.
std::string Thin(std::string_view text) {
    static constexpr std::string_view kDouble = "\r\n\r\n";
    std::string result;
    result.reserve(text.size());
    std::size_t from = 0;
    for (auto at = text.find(kDouble); at != std::string_view::npos;
         at = text.find(kDouble, from)) {
        result.append(text.substr(from, at - from));
        result += kBreak;
        from = at + kDouble.size();
    }
    result.append(text.substr(from));
    return result;
}

std::string_view TrimControl(std::string_view text) {
    // Covers space, tab, CR, LF and the other control codes. Without the cast, UTF-8 bytes above
    // 127 would be negative where char is signed and would be trimmed as well.
    auto is_blank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    while (!text.empty() && is_blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && is_blank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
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
    // Empty text has already returned, so nothing left over means the text ended in a break. "a"
    // CR LF gives one line and the flag, not a second, empty line.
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
    // With no lines left the flag is ignored, so the result is empty text and not a lone break.
    if (ends_with_break && !lines.empty()) {
        text += kBreak;
    }
    return text;
}

// Keeps the log's way of ending: a closed log stays closed after the new line, and an open one
// stays open. An empty log counts as closed.
std::string AddLogLine(std::string_view log, std::string_view line) {
    std::string text(log);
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
