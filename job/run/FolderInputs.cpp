#include "run/FolderInputs.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "base/FileChecks.h"
#include "base/OpenFilters.h"
#include "base/Words.h"
#include "log/ConverterTextDecoder.h"

namespace job {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

char Folded(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// -1, 0 or 1 as a person reads the names; 0 for names that differ only in case or in zeros
// before a number.
int NaturalCompare(std::string_view a, std::string_view b) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        if (IsDigit(a[i]) && IsDigit(b[j])) {
            while (i < a.size() && a[i] == '0') {
                ++i;
            }
            while (j < b.size() && b[j] == '0') {
                ++j;
            }
            std::size_t end_a = i;
            std::size_t end_b = j;
            while (end_a < a.size() && IsDigit(a[end_a])) {
                ++end_a;
            }
            while (end_b < b.size() && IsDigit(b[end_b])) {
                ++end_b;
            }
            // Without their leading zeros the longer number is the larger.
            if (end_a - i != end_b - j) {
                return end_a - i < end_b - j ? -1 : 1;
            }
            if (const int digits = a.substr(i, end_a - i).compare(b.substr(j, end_b - j))) {
                return digits < 0 ? -1 : 1;
            }
            i = end_a;
            j = end_b;
            continue;
        }
        const unsigned char x = static_cast<unsigned char>(Folded(a[i]));
        const unsigned char y = static_cast<unsigned char>(Folded(b[j]));
        if (x != y) {
            return x < y ? -1 : 1;
        }
        ++i;
        ++j;
    }
    if (i < a.size() || j < b.size()) {
        return i < a.size() ? 1 : -1;
    }
    return 0;
}

bool IsSeparator(char c, PathStyle style) {
    return c == '/' || (style == PathStyle::Windows && c == '\\');
}

std::string Utf8Of(const std::filesystem::path& path) {
#ifdef _WIN32
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
#else
    return path.string();
#endif
}

struct Found {
    std::string relative;  // below the folder taken, native separators
    std::string path;
};

}  // namespace

bool NaturalLess(std::string_view a, std::string_view b) {
    const int order = NaturalCompare(a, b);
    return order != 0 ? order < 0 : a < b;
}

bool NaturalPathLess(std::string_view a, std::string_view b, PathStyle style) {
    // Name by name, without splitting the paths up: this is the sort's comparison.
    std::size_t i = 0;
    std::size_t j = 0;
    while (true) {
        std::size_t end_a = i;
        while (end_a < a.size() && !IsSeparator(a[end_a], style)) {
            ++end_a;
        }
        std::size_t end_b = j;
        while (end_b < b.size() && !IsSeparator(b[end_b], style)) {
            ++end_b;
        }
        if (const int order = NaturalCompare(a.substr(i, end_a - i), b.substr(j, end_b - j))) {
            return order < 0;
        }
        const bool more_a = end_a < a.size();
        const bool more_b = end_b < b.size();
        if (!more_a || !more_b) {
            if (more_a != more_b) {
                return more_b;  // the one with fewer names first
            }
            return a < b;
        }
        i = end_a + 1;
        j = end_b + 1;
    }
}

FolderTake TakeFolder(const std::string& folder, Direction direction,
                      const std::atomic<bool>* stop) {
    FolderTake take;
    take.folder = folder;
    const std::string filter = OpenFilter(direction);
    const char separator = FolderSeparator(kNativeStyle);
    const std::string root = WithTrailingSeparator(folder);

    std::vector<Found> found;
    // Folders still to read, below the folder taken ("" for itself), each with its separator.
    std::vector<std::string> folders{std::string()};
    while (!folders.empty()) {
        const std::string relative = std::move(folders.back());
        folders.pop_back();
        std::error_code error;
        std::filesystem::directory_iterator entries(PathFromUtf8(root + relative), error);
        const std::filesystem::directory_iterator end;
        for (; !error && entries != end; entries.increment(error)) {
            if (stop && stop->load(std::memory_order_relaxed)) {
                take.stopped = true;
                return take;
            }
            const std::string name = Utf8Of(entries->path().filename());
            if (name.empty() || name.front() == '.') {
                continue;
            }
            if (ValidUtf8Prefix(name) != name.size()) {
                ++take.not_text;
                continue;
            }
            const std::string path = root + relative + name;
#ifdef _WIN32
            // Hidden by its attribute; a junction is no link to std::filesystem here.
            const EntryMarks marks = MarksOf(path);
            if (marks.hidden) {
                continue;
            }
#else
            std::error_code type_error;
            const EntryMarks marks{entries->is_symlink(type_error), false};
#endif
            // What the folder's listing says of an entry that is no link is enough.
            if (!marks.link) {
                std::error_code type_error_too;
                if (entries->is_directory(type_error_too)) {
                    folders.push_back(relative + name + separator);
                    continue;
                }
                if (entries->is_regular_file(type_error_too)) {
                    if (FirstFilterTakes(filter, name)) {
                        found.push_back({relative + name, path});
                    } else {
                        ++take.other_kinds;
                    }
                    continue;
                }
            }
            std::error_code status_error;
            const std::filesystem::file_status status =
                std::filesystem::status(entries->path(), status_error);
            if (std::filesystem::is_directory(status)) {
                if (!marks.link) {
                    folders.push_back(relative + name + separator);
                }
                continue;
            }
            if (status_error || !std::filesystem::exists(status)) {
                continue;  // a link that leads nowhere
            }
            if (std::filesystem::is_regular_file(status) && FirstFilterTakes(filter, name)) {
                found.push_back({relative + name, path});
            } else {
                ++take.other_kinds;
            }
        }
        if (error) {
            ++take.unreadable;
        }
    }
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        return NaturalPathLess(a.relative, b.relative);
    });
    take.files.reserve(found.size());
    for (Found& file : found) {
        std::string subfolder = FolderPart(file.relative);
        if (!subfolder.empty()) {
            subfolder.pop_back();
        }
        take.files.push_back({std::move(file.path), std::move(subfolder)});
    }
    return take;
}

std::string NotTakenLine(const FolderTake& take) {
    std::string kinds;
    if (take.other_kinds > 0) {
        const int n = int(take.other_kinds);
        kinds = n == 1 ? Words::tr("%n file of another kind", nullptr, n)
                       : Words::tr("%n files of other kinds", nullptr, n);
    }
    std::string folders;
    if (take.unreadable > 0) {
        const int n = int(take.unreadable);
        folders = n == 1 ? Words::tr("%n unreadable folder", nullptr, n)
                         : Words::tr("%n unreadable folders", nullptr, n);
    }
    std::string names;
    if (take.not_text > 0) {
        const int n = int(take.not_text);
        names = n == 1 ? Words::tr("%n name that is not valid text", nullptr, n)
                       : Words::tr("%n names that are not valid text", nullptr, n);
    }
    std::vector<std::string> pieces;
    for (std::string* piece : {&kinds, &folders, &names}) {
        if (!piece->empty()) {
            pieces.push_back(std::move(*piece));
        }
    }
    switch (pieces.size()) {
        case 1:
            return Words::tr("Not taken from %1: %2", {take.folder, pieces[0]});
        case 2:
            return Words::tr("Not taken from %1: %2, %3", {take.folder, pieces[0], pieces[1]});
        case 3:
            return Words::tr("Not taken from %1: %2, %3, %4",
                             {take.folder, pieces[0], pieces[1], pieces[2]});
        default:
            return {};
    }
}

}  // namespace job
