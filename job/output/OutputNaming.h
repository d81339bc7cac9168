#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

#include "base/Direction.h"
#include "base/FileChecks.h"
#include "base/Paths.h"
#include "base/Words.h"
#include "output/OutputFile.h"

// Choosing the output path: the input's name with its extension replaced by the output
// kind's suffix, in the output folder, numbered "-(n)" until no file of that name exists.
// This is a pure function of its inputs so that every rule can be tested without a window.
namespace job {

// The output kinds in the order of the window's format group; the index is the lookup key.
inline constexpr std::array<std::string_view, 14> kFormatNames{"AVI", "MOV",  "RM",  "MP4",   "MP3",
                                                               "WMA", "iPod", "OGG", "WAV",   "3GP",
                                                               "MKV", "PSP",  "WMV", "iPhone"};

inline constexpr std::array<std::string_view, 14> kOutputSuffixes{
    ".avi", ".mov", ".rm",  ".mp4", ".mp3",     ".wma", "-ipod.mp4",
    ".ogg", ".wav", ".3gp", ".mkv", "-psp.mp4", ".wmv", "-iphone.mp4"};

inline constexpr std::string_view kXvidSuffix = "-xvid.avi";
inline constexpr int kMaxOutputNumber = 100000;
inline constexpr const char* kSelectFormatMessage =
    Words::Later("Please select one output video format.");

struct NamingRequest {
    Direction direction = Direction::XvidToVideo;
    int format_index = -1;  // -1: no output kind selected
    std::string output_folder;
    std::string input_path;
    PathStyle style = kNativeStyle;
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

}  // namespace job
