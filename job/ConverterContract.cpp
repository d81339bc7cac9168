/*
 * Describes how the converter is called: which files must sit beside the program, which flags an
 * output suffix and a direction call for, and how paths are spelled. MakeConverterCommand builds
 * the argument list and stores a quoted one-line form of the same call with it.
 * WriteThroughDescriptor may afterwards redirect the argument list to an already open file, and
 * depends on the output being the last argument.
 */
#include "ConverterContract.h"

#include <utility>

#include "Settings.h"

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
        // The folder and the name are joined as they are, so app_folder must end with its
        // separator.
        if (!file_exists(app_folder + std::string(name))) {
            return false;
        }
    }
    return true;
}

// Keeps the converter from reading a file name as a protocol or an option: "a:b.avi" becomes
// "file:a:b.avi" and "-a.avi" becomes "file:-a.avi", while "/x/a:b.avi" stays as it is.
std::string ConverterPathArgument(const std::string& path) {
    const auto colon = path.find(':');
    // With no slash in the path, find returns npos, which is greater than any colon position, so a
    // bare name with a colon matches too.
    const bool looks_like_protocol = !path.empty() && path.front() != '/' &&
                                     colon != std::string::npos && path.find('/') > colon;
    const bool looks_like_option = !path.empty() && path.front() == '-';
    return looks_like_protocol || looks_like_option ? "file:" + path : path;
}

bool IsSoundOnly(std::string_view output) {
    for (std::string_view suffix : {".mp3", ".wma", ".wav"}) {
        if (output.ends_with(suffix)) {
            return true;
        }
    }
    return false;
}

std::string_view MuxerFor(std::string_view output) {
    // Longest suffixes first is not needed: no suffix of ours ends another.
    static constexpr std::pair<std::string_view, std::string_view> kMuxers[] = {
        {".avi", "avi"}, {".mov", "mov"},      {".rm", "rm"},   {".mp4", "mp4"},
        {".mp3", "mp3"}, {".wma", "asf"},      {".ogg", "ogg"}, {".wav", "wav"},
        {".3gp", "3gp"}, {".mkv", "matroska"}, {".wmv", "asf"}};
    for (const auto& [suffix, muxer] : kMuxers) {
        if (output.ends_with(suffix)) {
            return muxer;
        }
    }
    // An unknown suffix, including one in capitals, gives an empty name, and
    // WriteThroughDescriptor then changes nothing.
    return {};
}

void WriteThroughDescriptor(ConverterCommand& command, const std::string& output, int descriptor) {
    const std::string_view muxer = MuxerFor(output);
    if (descriptor < 0 || muxer.empty() || command.arguments.empty()) {
        return;
    }
    // The output path is overwritten by the format flag, because a descriptor path has no suffix
    // to tell the format by: "out.wma" turns into "-f", "asf" and the descriptor path.
    // command_line is untouched and still names the real output.
    command.arguments.back() = "-f";
    command.arguments.emplace_back(muxer);
    command.arguments.push_back("/proc/self/fd/" + std::to_string(kConverterOutputDescriptor));
    command.output_descriptor = descriptor;
}

ConverterCommand MakeConverterCommand(const std::string& app_folder, const std::string& input,
                                      const std::string& output, Direction direction) {
    ConverterCommand command;
    command.program = app_folder + std::string(kConverterFileName);
    command.arguments = {"-y", "-i", ConverterPathArgument(input)};
    if (IsSoundOnly(output)) {
        command.arguments.push_back("-vn");
    }
    if (direction == Direction::VideoToXvid) {
        command.arguments.insert(command.arguments.end(), {"-vcodec", "libxvid"});
    }
    command.arguments.push_back(ConverterPathArgument(output));
    command.command_line = MakeConverterCommandLine(app_folder, input, output, direction);
    return command;
}

// Repeats the flag choices of MakeConverterCommand, so a change to one must be made in the other.
// Paths are quoted here and get no "file:" prefix.
std::string MakeConverterCommandLine(const std::string& app_folder, const std::string& input,
                                     const std::string& output, Direction direction) {
    std::string line =
        "\"" + app_folder + std::string(kConverterFileName) + "\" -y -i \"" + input + "\" ";
    if (IsSoundOnly(output)) {
        line += "-vn ";
    }
    if (direction == Direction::VideoToXvid) {
        line += "-vcodec libxvid ";
    }
    line += "\"" + output + "\"";
    return line;
}

}  // namespace job
