/*
 * Walks a folder tree, keeps the files the direction's filter takes, and puts what was left behind
 * into one log line. TakeFolder works from a stack of folders still to read, so files are found in
 * no useful order until the sort at the end. That sort uses NaturalPathLess, which takes paths one
 * name at a time through NaturalCompare and falls back to bytes on a tie. NotTakenLine reads only
 * the counts and the folder name in the finished FolderTake.
 */
#include "run/FolderInputs.h"

#include <algorithm>
#include <memory>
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

// ASCII only: the bytes of a multi-byte UTF-8 letter pass through unchanged, so no character is
// broken by folding.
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
            // Zeros go first, so "ep010" against "ep9" becomes "10" against "9": two digits
            // against one, and ep9 comes first. A run of nothing but zeros becomes empty and
            // equals any other such run.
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
            // Equal lengths make digit order the same as value order. No run is turned into an
            // integer, so a number of any length cannot overflow.
            if (const int digits = a.substr(i, end_a - i).compare(b.substr(j, end_b - j))) {
                return digits < 0 ? -1 : 1;
            }
            i = end_a;
            j = end_b;
            continue;
        }
        // Compared as unsigned, so bytes of 0x80 and above sort after ASCII even where char is
        // signed.
        const unsigned char x = static_cast<unsigned char>(Folded(a[i]));
        const unsigned char y = static_cast<unsigned char>(Folded(b[j]));
        if (x != y) {
            return x < y ? -1 : 1;
        }
        ++i;
        ++j;
    }
    // The loop ended because at least one name ran out; the one with something left is the longer
    // and comes second.
    if (i < a.size() || j < b.size()) {
        return i < a.size() ? 1 : -1;
    }
    return 0;
}

bool IsSeparator(char c, PathStyle style) {
    return c == '/' || (style == PathStyle::Windows && c == '\\');
}

struct Found {
    std::string relative;  // below the folder taken, native separators
    std::string path;
};

}  // namespace

// The byte comparison settles ties such as "ep01" and "ep1", so only identical names count as
// equivalent and the order does not vary between runs.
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
        // Comparing by name keeps the separator out of the order: "a/x" comes before "a b/x"
        // because "a" is the shorter name, though a space is a smaller byte than a slash.
        if (const int order = NaturalCompare(a.substr(i, end_a - i), b.substr(j, end_b - j))) {
            return order < 0;
        }
        const bool more_a = end_a < a.size();
        const bool more_b = end_b < b.size();
        if (!more_a || !more_b) {
            if (more_a != more_b) {
                return more_b;  // the one with fewer names first
            }
            // Every name tied, so the bytes of the whole paths decide, and false comes back for
            // identical paths, as std::sort requires.
            return a < b;
        }
        i = end_a + 1;
        j = end_b + 1;
    }
}

// A folder that cannot be read is counted and the walk goes on. When stopped, it returns before
// the sort, with files still empty and the counts covering only what was seen.
FolderTake TakeFolder(const std::string& folder, Direction direction,
                      const std::atomic<bool>* stop) {
    FolderTake take;
    take.folder = folder;
    const std::string filter = OpenFilter(direction);
    const char separator = FolderSeparator(kNativeStyle);
    const std::string root = WithTrailingSeparator(folder);

    std::vector<Found> found;
    // Folders still to read, below the folder taken ("" for itself), each with its separator,
    // and the folder above each, held: a folder is opened relative to it, never through a
    // link, so that one swapped for a link meanwhile leads nowhere out of the tree.
    struct ToRead {
        std::string relative;
        std::shared_ptr<const HeldFolder> above;
        std::string name;
    };
    // The first entry has no folder above it and is opened by its path; those pushed later are
    // opened within their parent.
    std::vector<ToRead> folders{{std::string(), nullptr, std::string()}};
    while (!folders.empty()) {
        // Moved into a local before the pop, because relative below refers into it while push_back
        // may reallocate the stack.
        ToRead next = std::move(folders.back());
        folders.pop_back();
        std::error_code error;
        bool in_the_way = false;
        const std::shared_ptr<const HeldFolder> held =
            next.above
                ? HeldFolder::Within(std::move(next.above), next.name, false, in_the_way, error)
                : HeldFolder::Open(root, error);
        std::vector<HeldFolder::Entry> entries;
        if (!held || !held->List(entries, error)) {
            // A folder swapped for a link after its listing is skipped as a link is.
            if (!in_the_way) {
                ++take.unreadable;
            }
            // A folder that opened but did not list fully is counted as unreadable, yet whatever
            // entries List delivered are still gone through.
            if (!held) {
                continue;
            }
        }
        const std::string& relative = next.relative;
        for (const HeldFolder::Entry& entry : entries) {
            // Relaxed order is enough: the flag announces no other data, it only has to be seen
            // soon.
            if (stop && stop->load(std::memory_order_relaxed)) {
                take.stopped = true;
                return take;
            }
            const std::string& name = entry.name;
            if (name.empty() || name.front() == '.' || entry.hidden) {
                continue;
            }
            // This comes after the hidden check, so hidden names are not counted, and before the
            // kind is looked at, so a folder with such a name counts once and is not entered.
            if (ValidUtf8Prefix(name) != name.size()) {
                ++take.not_text;
                continue;
            }
            switch (entry.kind) {
                case HeldFolder::Kind::Folder:
                    // Links to folders are never followed.
                    if (!entry.link) {
                        // Sharing held keeps this folder open until the last of its subfolders has
                        // been taken off the stack.
                        folders.push_back({relative + name + separator, held, name});
                    }
                    break;
                case HeldFolder::Kind::Nowhere:
                    break;  // a link that leads nowhere
                case HeldFolder::Kind::File:
                    if (FirstFilterTakes(filter, name)) {
                        // For "/in", with relative "s1/" and name "a.avi", this stores "s1/a.avi"
                        // and "/in/s1/a.avi".
                        found.push_back({relative + name, root + relative + name});
                    } else {
                        ++take.other_kinds;
                    }
                    break;
                case HeldFolder::Kind::Other:
                    ++take.other_kinds;
                    break;
            }
        }
    }
    // Sorted by the part below the root, since the root is the same for all of them.
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        return NaturalPathLess(a.relative, b.relative);
    });
    take.files.reserve(found.size());
    for (Found& file : found) {
        std::string subfolder = FolderPart(file.relative);
        // A file at the top has no folder part, and pop_back on an empty string is undefined.
        // Otherwise it drops the trailing separator, leaving "s1" for "s1/a.avi".
        if (!subfolder.empty()) {
            subfolder.pop_back();
        }
        take.files.push_back({std::move(file.path), std::move(subfolder)});
    }
    return take;
}

// Each count that is not zero gives one piece, in a fixed order, and the number of pieces picks
// the sentence. With two unreadable folders and one bad name, case 2 gives "2 unreadable folders,
// 1 name that is not valid text".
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
    // Pointers, because a braced list of the strings themselves would copy them and could not be
    // moved from.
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
