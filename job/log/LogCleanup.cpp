/*
 * Rebuilds the log from its full text for each new piece. CleanLog has PreparePiece strip the
 * piece, joins it on and splits the result into lines. Each line then goes through TidyLine before
 * the empty ones at the top are dropped.
 */
#include "log/LogCleanup.h"

#include "base/LogText.h"
#include "process/ConverterContract.h"

namespace job {

std::string PreparePiece(std::string_view piece, std::string_view credit_line) {
    std::string text(piece);
    RemoveFirst(text, SignatureBlock(credit_line));
    RemoveFirst(text, kOverwriteText);
    RemoveFirst(text, kPressQText);
    return Thin(text);
}

void TidyLine(std::string& line, std::string_view credit_line) {
    const std::string_view trimmed = TrimControl(line);
    if (trimmed.size() != line.size()) {
        line = std::string(trimmed);
    }
    // Whole lines are compared, so the trimming above must come first. A match is emptied, not
    // erased, which keeps the line count unchanged.
    if (line == kSignatureVersionLine || line == credit_line || line == kSignatureEnjoyLine ||
        line == kPressQText) {
        line.clear();
    }
    RemoveFirst(line, kOverwriteText);
}

std::string CleanLog(std::string_view log, std::string_view piece, std::string_view credit_line) {
    std::string joined(log);
    joined += PreparePiece(piece, credit_line);
    LogLines log_lines = LogLines::FromText(NormaliseBreaks(joined));

    for (auto& line : log_lines.lines) {
        TidyLine(line, credit_line);
    }

    // Counted after tidying, because a signature line at the top has only now become empty.
    std::size_t leading_empty = 0;
    while (leading_empty < log_lines.lines.size() && log_lines.lines[leading_empty].empty()) {
        ++leading_empty;
    }
    log_lines.lines.erase(log_lines.lines.begin(),
                          log_lines.lines.begin() + static_cast<std::ptrdiff_t>(leading_empty));
    if (log_lines.lines.empty()) {
        log_lines.ends_with_break = false;
    }
    return Thin(log_lines.ToText());
}

}  // namespace job
