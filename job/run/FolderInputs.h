#pragma once

#include <atomic>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/Direction.h"
#include "base/Paths.h"

// A folder where a file may come: every file in it and its subfolders, to any depth, that the
// direction's open-dialog filter takes, in the order a person reads their paths. Skipped
// quietly: hidden files and folders (the runs' own parts are in hidden folders), and links to
// folders, which are never followed, so a tree that links into itself is read once. Counted
// for the log: files the filter does not take and folders that could not be read.
namespace job {

struct FolderFile {
    std::string path;       // the file's whole path
    std::string subfolder;  // its folder below the one taken, native separators; empty at the top
};

struct FolderTake {
    std::string folder;  // the folder taken, as it was named
    std::vector<FolderFile> files;
    std::size_t other_kinds = 0;  // files the filter does not take
    std::size_t unreadable = 0;   // folders that could not be read (the taken one included)
    // Entries whose names are not valid text (on Linux, not UTF-8): the program cannot name
    // them without naming another file.
    std::size_t not_text = 0;
    bool stopped = false;  // stop was set before the walk ended: files are not all there
};

// Walks folder; stop, where given, is looked at between entries, so that a window that closes
// does not wait for a whole disk.
FolderTake TakeFolder(const std::string& folder, Direction direction,
                      const std::atomic<bool>* stop = nullptr);

// True when a comes before b as a person reads them: runs of digits by their value ("ep2"
// before "ep10"), letters without regard to case as the file dialogs sort (ASCII letters; every
// other byte as it is), and only names that tie so are ordered by their bytes.
bool NaturalLess(std::string_view a, std::string_view b);

// The same for paths, name by name, so that a folder's files stay together.
bool NaturalPathLess(std::string_view a, std::string_view b, PathStyle style = kNativeStyle);

// "Not taken from /in: 14 files of other kinds, 1 unreadable folder" (and names that are not
// text, after them); empty when nothing was counted.
std::string NotTakenLine(const FolderTake& take);

}  // namespace job
