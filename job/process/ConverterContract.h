#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/Direction.h"
#include "base/FileChecks.h"
#include "media/Kinds.h"

// What passes between this program and the converter tool: the files that must lie in the
// application folder, the command that starts the tool, and the texts the log hides.
namespace job {

// The converter itself comes first, then its probe (FFmpeg's ffprobe, which lists what a file
// holds): executables despite their extension.
inline constexpr std::array<std::string_view, 9> kCompanionFiles{
    "Quarvel.dll",  "QuarvelProbe.dll", "avcodec.dll", "avdevice.dll", "avfilter.dll",
    "avformat.dll", "avutil.dll",       "swscale.dll", "xvidcore.dll"};

inline constexpr std::string_view kConverterFileName = kCompanionFiles[0];
inline constexpr std::string_view kProbeFileName = kCompanionFiles[1];

inline constexpr std::string_view kPressQText = "Press [q] to stop encoding";
inline constexpr std::string_view kOverwriteText = "Overwrite ? [y/N] Not overwriting - exiting";
inline constexpr std::string_view kSignatureVersionLine = ": 4.3.0";
inline constexpr std::string_view kSignatureEnjoyLine = "Enjoy it!";

// The three signature lines joined, each ended by CR LF, for the given credit line.
std::string SignatureBlock(std::string_view credit_line);

// True when every companion file exists in app_folder; stops at the first missing one.
bool CheckCompanionFiles(const std::string& app_folder, const FileExistsFn& file_exists);

// How to start the converter. Where an argument vector can be passed (everywhere but
// Windows) program and arguments are used and no shell is involved; on Windows the
// command-line text is what the process is created with.
struct ConverterCommand {
    std::string program;
    std::vector<std::string> arguments;
    std::string command_line;
    // Files this program holds open that the converter writes or reads through, handed to it
    // as descriptors kConverterOutputDescriptor, kConverterOutputDescriptor + 1, and so on.
    std::vector<int> descriptors;
    // For a probe: its input as the probe was given it, which its reason for a file it cannot
    // open names (ParseProbeListing).
    std::vector<std::string> listed;
};

// Where a converter writing or reading through a descriptor finds the first one
// (WriteThroughDescriptor, ReadThroughDescriptor).
inline constexpr int kConverterOutputDescriptor = 3;

// The command changed to write into a file this program holds open, handed to the converter
// as descriptor kConverterOutputDescriptor and named by /proc/self/fd/N, instead of opening the
// output's path, which somebody else may have swapped for a link since the file was created.
// That name has no suffix, so the muxer FFmpeg would have picked from the output's suffix is
// named (its kind's row). The Windows command-line text is unchanged.
void WriteThroughDescriptor(ConverterCommand& command, const std::string& output, int descriptor);
// The same with the muxer of the kind chosen, whatever kind the output's name looks like.
void WriteThroughDescriptor(ConverterCommand& command, OutputKind kind, int descriptor);

// A probe of the job's own output changed to read that very file, through the descriptor the
// job holds, whatever has been put at its path since. The Windows text is unchanged.
void ReadThroughDescriptor(ConverterCommand& command, int descriptor);

// Hands the converter one more file this program holds, after those it has: what the
// converter reaches it by (/proc/self/fd/N). Nothing is handed for no descriptor (Windows).
std::string HandOver(ConverterCommand& command, int descriptor);

// The command changed to read the input it names by that path through a file this program
// holds open (HandOver), whatever has been put at the path since. The Windows text is
// unchanged.
void ReadInputThroughDescriptor(ConverterCommand& command, const std::string& input,
                                int descriptor);

// True where the output path names a sound-only kind (MP3, WMA, WAV), whose output must drop
// the input's video: their muxers would otherwise keep it (WMA's ASF takes a video stream, MP3
// a picture).
bool IsSoundOnly(std::string_view output);

// With the options the kind gets when nothing is known of the input (its row's fixed options,
// after "-vn" for a sound-only kind), the kind named by the direction and the output's suffix.
ConverterCommand MakeConverterCommand(const std::string& app_folder, const std::string& input,
                                      const std::string& output, Direction direction);

// The same with options chosen for what the input holds (ConversionRules.h), which replace
// the kind's fixed ones and "-vn".
ConverterCommand MakeConverterCommand(const std::string& app_folder, const std::string& input,
                                      const std::string& output,
                                      const std::vector<std::string>& options);

// A converter command from its whole argument list, the paths among them marked: the argument
// vector gets each path as ConverterPathArgument gives it, the Windows text in double quotes.
struct ConverterArgument {
    std::string text;
    bool path = false;
};
ConverterCommand MakeConverterCommandFrom(const std::string& app_folder,
                                          const std::vector<ConverterArgument>& arguments);

// What the probe is asked for: the fields the listing reads and no more. Tags and chapters'
// titles are the file's own text, of any length: a file with thousands of titled chapters or a
// comment of megabytes would list beyond what the job keeps, and be refused for its text. So
// of the tags only the language, and of the chapters only their ids, which count them.
inline constexpr std::string_view kProbeEntries =
    "format=format_name,duration,start_time"
    ":stream=index,codec_type,codec_name,profile,pix_fmt,color_range,field_order,width,height,"
    "sample_aspect_ratio,r_frame_rate,avg_frame_rate,start_time,sample_rate,channels"
    ":stream_tags=language:stream_disposition=default,attached_pic"
    ":stream_side_data=side_data_type,rotation:chapter=id";

// The probe asked what the input holds, as JSON on its standard output (ParseProbeListing)
// and nothing else: its messages are silenced, its reason for a file it cannot open is in the
// JSON. listed holds the input as the probe was given it, which its reason names.
ConverterCommand MakeProbeCommand(const std::string& app_folder, const std::string& input);

// The Windows command-line text: paths quoted as they are, "-vn" for a sound-only kind, the
// kind's options (quoted where they hold more than letters, digits and ":._=-"), the Xvid
// options before the output path (after it the tool ignores them and writes its own MPEG-4
// flavour).
std::string MakeConverterCommandLine(const std::string& app_folder, const std::string& input,
                                     const std::string& output, Direction direction);
std::string MakeConverterCommandLine(const std::string& app_folder, const std::string& input,
                                     const std::string& output,
                                     const std::vector<std::string>& options);

// What the converter is told before an input, so that it reads the file of that name and
// nothing else: a picture whose name holds "%" ("x%d.jpg") would be read as a numbered
// sequence of other pictures beside it ("x1.jpg", "x2.jpg"), so it is read as one picture.
std::vector<std::string> InputOptions(const std::string& input);

// A path as a converter argument: FFmpeg reads "name:" at the start of a relative path as a
// protocol and "-name" as an option, so such a path is given the explicit "file:" protocol.
std::string ConverterPathArgument(const std::string& path);

}  // namespace job
