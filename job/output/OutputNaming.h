#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

#include "base/Direction.h"
#include "base/FileChecks.h"
#include "base/Paths.h"
#include "base/Words.h"
#include "media/Kinds.h"
#include "output/OutputFile.h"

// Choosing the output path: the input's name with its extension replaced by the output
// kind's suffix, in the output folder, numbered "-(n)" until no file of that name exists.
// This is a pure function of its inputs so that every rule can be tested without a window.
namespace job {

inline constexpr int kMaxOutputNumber = 100000;
inline constexpr const char* kSelectFormatMessage =
    Words::Later("Please select one output video format.");

struct NamingRequest {
    Direction direction = Direction::XvidToVideo;
    int format_index = -1;  // the format group's button (ChosenKind); -1: none selected
    std::string output_folder;
    std::string input_path;
    PathStyle style = kNativeStyle;
    // Where set, the output folder held (its path is output_folder): names are looked up and
    // the file is created relative to it, whatever is at its path meanwhile.
    std::shared_ptr<const HeldFolder> held_folder;
};

// NameRefused: the file system cannot even look a candidate up (a name too long for it,
// characters it does not take, a folder that cannot be searched); no later number can do
// better, so probing stops there.
enum class NamingOutcome { Found, NoFormatSelected, AllTaken, NameRefused };

struct NamingResult {
    NamingOutcome outcome = NamingOutcome::AllTaken;
    std::string path;                  // empty unless Found; the refused name on NameRefused
    bool reserved = false;             // the job created the file at path itself
    std::shared_ptr<OutputFile> file;  // that file, held open (ReserveOutputPath)
    std::error_code error;             // why, on NameRefused
};

// What a look at a candidate name found.
enum class NameProbe { Free, Taken, Refused };
using NameProbeFn = std::function<NameProbe(const std::string& path, std::error_code& ec)>;

// Free only when nothing at all is at path; Refused when the file system cannot tell.
NameProbe ProbeName(const std::string& path, std::error_code& ec);

// The folder the candidates go into, with its separator: the output folder, or when that is
// empty the input's own folder, as the open dialog would have filled it in (and for a bare
// file name, the current folder), never the root folder.
std::string OutputFolder(std::string_view output_folder, std::string_view input_path,
                         PathStyle style = kNativeStyle);

NamingResult MakeOutputPath(const NamingRequest& request, const FileExistsFn& file_exists);
NamingResult MakeOutputPath(const NamingRequest& request, const NameProbeFn& probe);

// The first name at which nothing exists (no file, folder or link of any kind), reserved by
// creating it as an empty file and holding it open, so that another window or program
// converting at the same time gets the next number instead of the same file, and the job
// writes, measures and removes that very file. Where nothing can be created (a folder that
// does not exist or cannot be written), the name is refused (NameRefused, with the reason).
NamingResult ReserveOutputPath(const NamingRequest& request);

// Where a file taken from a folder goes when an output folder is chosen: the same subfolders
// below it as below the folder it was taken from ("A/B" for /in/A/B/x.avi gives <output>/A/B),
// each one that is missing made. A folder there already is used as it is (two trees that meet
// share it, and their names are numbered); a name on the way that is a file or a link is
// refused, for this file only. Every folder below the output folder is made and opened one
// name at a time relative to the folder above it, never following a link.
struct MirroredFolder {
    std::string folder;  // the folder the output goes into; the name in the way when refused
    bool refused = false;
    bool in_the_way = false;  // a file or a link is where a folder is needed
    bool outside = false;     // the subfolder is not plainly below (absolute, ".", "..")
    std::error_code error;    // else why the folder could not be made
    // The folder made, held: each one below the output folder was opened relative to the one
    // above it and never through a link, so it is inside the output folder whatever is
    // swapped in under its path later.
    std::shared_ptr<const HeldFolder> held;
};
MirroredFolder MakeMirroredFolder(std::string_view output_folder, std::string_view subfolder,
                                  PathStyle style = kNativeStyle);

// True for a subfolder that stays below the folder it is joined to: not absolute, and every
// name on the way a name of its own (none empty, "." or ".."); the top (empty) too.
bool IsPlainSubfolder(std::string_view subfolder, PathStyle style = kNativeStyle);

// "Cannot make the output folder /out/A: a file or link of that name is in the way."
std::string MirroredFolderRefusal(const MirroredFolder& made);

}  // namespace job
