/*
 * Decides whether a file name fits the first pattern group of a dialog filter string. The group
 * between the first and second "|" is cut at each ";", and the first pattern that fits ends the
 * search.
 */
#include "base/OpenFilters.h"

namespace job {

namespace {

// Folds only A to Z, byte by byte, so other letters must match exactly.
bool EndsWithFolded(std::string_view name, std::string_view end) {
    if (end.size() > name.size()) {
        return false;
    }
    const std::string_view tail = name.substr(name.size() - end.size());
    for (std::size_t i = 0; i < end.size(); ++i) {
        const auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (fold(tail[i]) != fold(end[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool FirstFilterTakes(std::string_view filter, std::string_view name) {
    const std::size_t start = filter.find('|');
    if (start == std::string_view::npos) {
        return false;
    }
    std::string_view patterns = filter.substr(start + 1);
    patterns = patterns.substr(0, patterns.find('|'));
    while (!patterns.empty()) {
        const std::size_t semicolon = patterns.find(';');
        const std::string_view pattern = patterns.substr(0, semicolon);
        // Without a further ";" the rest becomes empty, which ends the loop after this last
        // pattern.
        patterns = semicolon == std::string_view::npos ? std::string_view()
                                                       : patterns.substr(semicolon + 1);
        // "*.*" also takes names without a dot, which the suffix test below would refuse.
        if (pattern == "*.*" || pattern == "*") {
            return true;
        }
        if (pattern.size() > 1 && pattern.front() == '*' &&
            EndsWithFolded(name, pattern.substr(1))) {
            return true;
        }
    }
    return false;
}

}  // namespace job
