/*
 * Builds the commands that start the converter and its probe, each in two forms kept side by side:
 * an argument vector and a command-line text. The Make functions fill both, and the descriptor
 * functions then rewrite the vector while the text keeps the paths. They rely on the layout made
 * here, with the output last for a converter and the input last for a probe.
 * WriteThroughDescriptor and ReadThroughDescriptor set the descriptor list anew, so they come
 * before HandOver and ReadInputThroughDescriptor, which append to it.
 */
#include "process/ConverterContract.h"

#include <cctype>

#include "base/Paths.h"
#include "base/Settings.h"
#include "media/Kinds.h"

namespace job {

std::string SignatureBlock(std::string_view credit_line) {
    std::string block;
    for (auto line : {kSignatureVersionLine, credit_line, kSignatureEnjoyLine}) {
        block += line;
        block += "\r\n";
    }
    return block;
}

bool CheckCompanionFiles(const std::string& app_folder, const FileExistsFn& file_exists) {
    for (auto name : kCompanionFiles) {
        // The name is appended as it is, so app_folder must already end in a separator.
        if (!file_exists(app_folder + std::string(name))) {
            return false;
        }
    }
    return true;
}

std::string ConverterPathArgument(const std::string& path) {
    const auto colon = path.find(':');
    // A colon counts only before the first slash: "a:b.avi" becomes "file:a:b.avi", while
    // "dir/a:b.avi" and "/a:b.avi" stay as they are. Without a slash find gives npos, which is
    // greater than the colon's position, so the test still holds.
    const bool looks_like_protocol = !path.empty() && path.front() != '/' &&
                                     colon != std::string::npos && path.find('/') > colon;
    const bool looks_like_option = !path.empty() && path.front() == '-';
    return looks_like_protocol || looks_like_option ? "file:" + path : path;
}

namespace {

// The picture suffixes for which FFmpeg 5.1 takes a "%" in a name as a sequence's number.
constexpr std::array<std::string_view, 37> kSequencePictureSuffixes{
    "bmp",  "dpx",  "exr", "im1",  "im24", "im8", "j2c", "j2k", "jls",    "jp2",
    "jpeg", "jpg",  "jxl", "ljpg", "pam",  "pbm", "pcx", "pgm", "pgmyuv", "pix",
    "png",  "ppm",  "qoi", "ras",  "raw",  "rs",  "sgi", "sun", "sunras", "tga",
    "tif",  "tiff", "vbn", "webp", "xbm",  "xpm", "xwd"};

}  // namespace

std::vector<std::string> InputOptions(const std::string& input) {
    // Only the file's own name is looked at, and both a "%" and a dot must be in it: "x%d.JPG"
    // gives the suffix "jpg" and gets the four options, "x1.jpg" gets none.
    const std::string name = FileNamePart(input);
    const auto dot = name.rfind('.');
    if (name.find('%') == std::string::npos || dot == std::string::npos) {
        return {};
    }
    std::string suffix = name.substr(dot + 1);
    for (char& c : suffix) {
        // The cast to unsigned char matters for names beyond ASCII: tolower is undefined for a
        // negative char.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    for (const std::string_view known : kSequencePictureSuffixes) {
        if (suffix == known) {
            return {"-f", "image2", "-pattern_type", "none"};
        }
    }
    return {};
}

bool IsSoundOnly(std::string_view output) {
    const KindRow* row = RowOfOutput(output);
    // A path of none of the kinds has no row and counts as not sound-only.
    return row && row->sound_only;
}

namespace {

// Turns a final "out.mp4" into three arguments: "-f", the row's muxer and "/proc/self/fd/3". With
// a negative descriptor, no row or no arguments the command stays as it was and still names its
// output by path.
void WriteThroughDescriptor(ConverterCommand& command, const KindRow* row, int descriptor) {
    if (descriptor < 0 || !row || command.arguments.empty()) {
        return;
    }
    command.arguments.back() = "-f";
    command.arguments.emplace_back(row->muxer);
    command.arguments.push_back("/proc/self/fd/" + std::to_string(kConverterOutputDescriptor));
    // Assigned, not appended: the output must be the first descriptor, since the argument above
    // names the first number. A file handed over earlier would drop out of the list while its
    // argument went on naming it.
    command.descriptors = {descriptor};
}

}  // namespace

void WriteThroughDescriptor(ConverterCommand& command, const std::string& output, int descriptor) {
    WriteThroughDescriptor(command, RowOfOutput(output), descriptor);
}

void WriteThroughDescriptor(ConverterCommand& command, OutputKind kind, int descriptor) {
    WriteThroughDescriptor(command, &RowOf(kind), descriptor);
}

void ReadThroughDescriptor(ConverterCommand& command, int descriptor) {
    if (descriptor < 0 || command.arguments.empty()) {
        return;
    }
    // Relies on MakeProbeCommand having put the input last.
    command.arguments.back() = "/proc/self/fd/" + std::to_string(kConverterOutputDescriptor);
    command.descriptors = {descriptor};
#ifndef _WIN32
    // The probe's reason names the input as it was given, so the name to look for changes with the
    // argument. On Windows the probe starts from the text, which still holds the path, and so does
    // listed.
    if (!command.listed.empty()) {
        command.listed.back() = command.arguments.back();
    }
#endif
}

std::string HandOver(ConverterCommand& command, int descriptor) {
    if (descriptor < 0) {
        return {};
    }
    command.descriptors.push_back(descriptor);
    // Counted after the push: the first file handed over is 3 + 1 - 1 = 3, and one that follows an
    // output already in the list is 3 + 2 - 1 = 4.
    return "/proc/self/fd/" +
           std::to_string(kConverterOutputDescriptor + int(command.descriptors.size()) - 1);
}

void ReadInputThroughDescriptor(ConverterCommand& command, const std::string& input,
                                int descriptor) {
    if (descriptor < 0) {
        return;
    }
    // The vector holds the path in this form, perhaps with "file:" before it, so the bare path
    // would not always match.
    const std::string given = ConverterPathArgument(input);
    std::string handed;
    for (std::size_t i = 1; i < command.arguments.size(); ++i) {
        if (command.arguments[i - 1] == "-i" && command.arguments[i] == given) {
            // Handed over at the first match only: an input named by several "-i" shares one
            // descriptor, and one that is never named adds none.
            if (handed.empty()) {
                handed = HandOver(command, descriptor);
            }
            command.arguments[i] = handed;
        }
    }
}

namespace {

// The options a kind gets when nothing is known of the input: a path of none of the kinds
// gets none.
std::vector<std::string> FixedOptions(const std::string& output, Direction direction) {
    // Towards Xvid the direction decides and the output's suffix is not looked at; otherwise the
    // suffix picks the row.
    const KindRow* row =
        direction == Direction::VideoToXvid ? &RowOf(OutputKind::Xvid) : RowOfOutput(output);
    std::vector<std::string> options;
    if (!row) {
        return options;
    }
    if (row->sound_only) {
        options.push_back("-vn");
    }
    // A row without fixed options of its own falls back to its rule's codec options.
    const KindOptionList& kind = row->fixed_options ? *row->fixed_options : row->rule.codec;
    options.insert(options.end(), kind.begin(), kind.end());
    return options;
}

// Options are quoted where they hold more than letters, digits and ":._=-".
std::string QuotedOption(const std::string& option) {
    const bool plain = option.find_first_not_of(
                           "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789:._=-") ==
                       std::string::npos;
    return plain ? option : "\"" + option + "\"";
}

}  // namespace

namespace {

// The input options as command-line text, each followed by a blank.
std::string InputOptionsText(const std::string& input) {
    // The blank after each option lets the caller put "-i" straight behind, also when there are no
    // options and the text is empty.
    std::string text;
    for (const std::string& option : InputOptions(input)) {
        text += option + ' ';
    }
    return text;
}

}  // namespace

ConverterCommand MakeConverterCommand(const std::string& app_folder, const std::string& input,
                                      const std::string& output, Direction direction) {
    return MakeConverterCommand(app_folder, input, output, FixedOptions(output, direction));
}

ConverterCommand MakeConverterCommand(const std::string& app_folder, const std::string& input,
                                      const std::string& output,
                                      const std::vector<std::string>& options) {
    ConverterCommand command;
    command.program = app_folder + std::string(kConverterFileName);
    command.arguments = {"-y"};
    // FFmpeg applies options to the next file named, so these must stand before "-i" and the
    // kind's options between the input and the output.
    const std::vector<std::string> reading = InputOptions(input);
    command.arguments.insert(command.arguments.end(), reading.begin(), reading.end());
    command.arguments.push_back("-i");
    command.arguments.push_back(ConverterPathArgument(input));
    command.arguments.insert(command.arguments.end(), options.begin(), options.end());
    command.arguments.push_back(ConverterPathArgument(output));
    // The text is made from the paths as given, without the "file:" the vector may carry.
    command.command_line = MakeConverterCommandLine(app_folder, input, output, options);
    return command;
}

// Nothing is added to the list: "-y", the input options and the output's place at the end, which
// WriteThroughDescriptor needs, are the caller's to provide.
ConverterCommand MakeConverterCommandFrom(const std::string& app_folder,
                                          const std::vector<ConverterArgument>& arguments) {
    ConverterCommand command;
    command.program = app_folder + std::string(kConverterFileName);
    command.command_line = "\"" + command.program + "\"";
    for (const ConverterArgument& argument : arguments) {
        command.arguments.push_back(argument.path ? ConverterPathArgument(argument.text)
                                                  : argument.text);
        command.command_line +=
            " " + (argument.path ? "\"" + argument.text + "\"" : QuotedOption(argument.text));
    }
    return command;
}

ConverterCommand MakeProbeCommand(const std::string& app_folder, const std::string& input) {
    ConverterCommand command;
    command.program = app_folder + std::string(kProbeFileName);
    command.arguments = {
        "-v", "quiet", "-of", "json", "-show_error", "-show_entries", std::string(kProbeEntries)};
    command.command_line = "\"" + command.program + "\"";
    // Runs while the vector holds only the fixed arguments, none of which has a blank or needs
    // quotes. The input options and the input are added to both forms afterwards; looping later
    // would put them in the text twice.
    for (const std::string& argument : command.arguments) {
        command.command_line += " " + argument;
    }
    const std::vector<std::string> reading = InputOptions(input);
    command.arguments.insert(command.arguments.end(), reading.begin(), reading.end());
    command.arguments.push_back("-i");
    command.arguments.push_back(ConverterPathArgument(input));
    command.command_line += " " + InputOptionsText(input) + "-i \"" + input + "\"";
    command.listed.push_back(input);
    return command;
}

std::string MakeConverterCommandLine(const std::string& app_folder, const std::string& input,
                                     const std::string& output, Direction direction) {
    return MakeConverterCommandLine(app_folder, input, output, FixedOptions(output, direction));
}

std::string MakeConverterCommandLine(const std::string& app_folder, const std::string& input,
                                     const std::string& output,
                                     const std::vector<std::string>& options) {
    // Each piece brings its own blank, so the parts stay apart whether or not there are options:
    // input "a.avi", output "b.mp3" and the option "-vn" give, after the quoted program, -y -i
    // "a.avi" -vn "b.mp3".
    std::string line = "\"" + app_folder + std::string(kConverterFileName) + "\" -y " +
                       InputOptionsText(input) + "-i \"" + input + "\" ";
    for (const std::string& option : options) {
        line += QuotedOption(option) + ' ';
    }
    line += "\"" + output + "\"";
    return line;
}

}  // namespace job
