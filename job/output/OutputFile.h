#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "base/FileChecks.h"

// The output file a job created, held open from its creation to the job's end together with
// the folder it was created in, so that nobody who can write to that folder can make the job
// write, measure or delete another file by swapping a link in under the name:
//   - elsewhere than Windows the converter writes through this very file (an inherited
//     descriptor), the size is read from it, and it is removed relative to the kept folder
//     and only while the entry there is still this file;
//   - on Windows the file stays open, without delete sharing, while the converter runs, so
//     that it cannot be renamed, deleted or replaced, nor its folder moved; it is removed only
//     while the entry at its path, taken as it is (no link followed), is still this file.
namespace job {

class OutputFile {
  public:
    // Creates an empty file at path, only if nothing is there yet (atomic, so of two programs
    // creating the same path one gets Taken); the file only on Created. ec tells why on Failed.
    static std::unique_ptr<OutputFile> CreateNew(const std::string& path, NewFile& outcome,
                                                 std::error_code& ec);
    // The same for the file name in folder, created relative to the folder held there and
    // never through a link, whatever is at the folder's path meanwhile.
    static std::unique_ptr<OutputFile> CreateNew(const std::shared_ptr<const HeldFolder>& folder,
                                                 const std::string& name, NewFile& outcome,
                                                 std::error_code& ec);

    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    const std::string& Path() const { return path_; }

    // The size of this file now, whatever is at its path.
    std::uintmax_t Size(std::error_code& ec) const;

    // What this file is now (which file, size, times), whatever is at its path.
    std::optional<EntryStamp> Stamp() const;

    // True while the entry at the path, in the folder the file was created in, is this file.
    bool AtItsPath() const;

    // Where this file is now, whatever was renamed or moved since its creation: its whole
    // path with every link resolved; nothing once it has been removed. Windows lets nobody
    // move the file or its folder while it is held, so there it is the path it was made at.
    std::optional<std::string> CurrentPath() const;

    // Removes the entry at the path if it is still this file; nothing else is ever removed.
    bool Remove();

    // Writes text at the file's start (a list the converter reads); false when it could not.
    bool Write(std::string_view text);
    // What the converter wrote into this file, flushed to the disk; false when it could not be.
    bool Flush() const { return FlushFileToDisk(path_, Descriptor()); }

    // The descriptor a converter inherits to write into this file (-1 on Windows).
    int Descriptor() const;

  private:
    struct Handles;
    static std::unique_ptr<OutputFile> CreateIn(const HeldFolder& folder, const std::string& name,
                                                std::string path, NewFile& outcome,
                                                std::error_code& ec);
    OutputFile(std::string path, std::unique_ptr<Handles> handles);

    std::string path_;
    std::unique_ptr<Handles> handles_;
};

#ifndef _WIN32
// fd moved above the standard three and the places a converter inherits its files at, still
// closed on exec, so that handing it to a child never moves it onto itself; the one given is
// closed. A negative fd is given back as it is.
int RaisedDescriptor(int fd);
#endif

}  // namespace job
