#pragma once

#include <string>
#include <string_view>
#include <vector>

// The log box's text model. The text is its lines joined by CR LF; a CR LF at the very end
// ends the last line without starting another, so "a" and "a\r\n" both hold one line.
namespace job {

inline constexpr std::string_view kBreak = "\r\n";

// Every CR LF, lone CR and lone LF becomes one CR LF (so LF CR counts as two breaks).
std::string NormaliseBreaks(std::string_view text);

// One left-to-right pass replacing each double CR LF by one; matches do not overlap, so
// three breaks become two and four become two.
std::string Thin(std::string_view text);

// Without the leading and trailing characters of code 32 or less.
std::string_view TrimControl(std::string_view text);

// Text from outside (the converter's messages, file names) made harmless to show: NUL bytes
// and the controls that reverse or isolate the direction of what follows (U+202E would show
// "clip.mp4" as "4pm.pilc") become U+FFFD; so do line breaks and the other controls in a
// name, which would split or garble the one line it stands in. Valid UTF-8 in, valid out.
std::string DefusedText(std::string_view text);
std::string DefusedName(std::string_view name);

// Removes the first occurrence of what from text; true when there was one.
bool RemoveFirst(std::string& text, std::string_view what);

// A normalised text split into its lines, and back.
struct LogLines {
    std::vector<std::string> lines;
    bool ends_with_break = false;  // the text ends with a CR LF after its last line

    static LogLines FromText(std::string_view normalised);
    std::string ToText() const;
};

// Appends line as a new last line, after the existing lines.
std::string AddLogLine(std::string_view log, std::string_view line);

}  // namespace job
