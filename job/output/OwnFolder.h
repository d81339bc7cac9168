#pragma once

#include <memory>
#include <string>
#include <system_error>

#include "base/FileChecks.h"

// A folder a job made for its own files and holds from its creation to its end, and an input
// it holds open to read, so that whoever else can write beside them cannot make a converter
// read another file under their names:
//   - elsewhere than Windows the folder is made for its owner alone, files in it are made
//     through the folder this program holds (Reach), and an input is read through the
//     descriptor a converter inherits;
//   - on Windows the folder is made with rights for its owner alone and held without delete
//     sharing, so that nobody renames or replaces it while its files are made, written and
//     read by their paths; an input is held without write or delete sharing, so that nobody
//     changes, renames or replaces it while converters read it by its path.
namespace job {

class OwnFolder {
  public:
    // Makes a folder at path, only if nothing is there yet; the folder only on Created.
    static std::unique_ptr<OwnFolder> CreateNew(const std::string& path, NewFile& outcome,
                                                std::error_code& ec);

    ~OwnFolder();
    OwnFolder(const OwnFolder&) = delete;
    OwnFolder& operator=(const OwnFolder&) = delete;

    // The path it was made at, without a separator at its end.
    const std::string& Path() const { return path_; }

    // What a file's name is put after to reach it in this very folder, whatever has been put
    // at its path since: on Linux the folder through the descriptor this program holds.
    std::string Reach() const;

    // The folder this program holds, as it is now.
    std::optional<EntryStamp> Stamp() const { return FolderStampOf(Reach()); }

    // Removes the folder if it is empty and still the entry at its path; nothing else.
    bool Remove();

  private:
    struct Handles;
    OwnFolder(std::string path, std::unique_ptr<Handles> handles);

    std::string path_;
    std::unique_ptr<Handles> handles_;
};

// An input held open to be read: what a converter is handed is this very file, whatever has
// been put at its path since it was opened.
class HeldInput {
  public:
    // Nothing when the path does not open as a regular file to read.
    static std::unique_ptr<HeldInput> Open(const std::string& path);

    ~HeldInput();
    HeldInput(const HeldInput&) = delete;
    HeldInput& operator=(const HeldInput&) = delete;

    const std::string& Path() const { return path_; }
    // True while the path, links followed, leads to this very file: what a converter read by
    // the path meanwhile (a listing) was this file.
    bool AtItsPath() const;
    // The descriptor a converter inherits to read this file (-1 on Windows).
    int Descriptor() const;

  private:
    struct Handles;
    HeldInput(std::string path, std::unique_ptr<Handles> handles);

    std::string path_;
    std::unique_ptr<Handles> handles_;
};

}  // namespace job
