#include "process/ConverterContract.h"

#include <cctype>
#include <utility>

#include "base/Paths.h"

#include "base/Settings.h"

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
        if (!file_exists(app_folder + std::string(name))) {
            return false;
        }
    }
    return true;
}

std::string ConverterPathArgument(const std::string& path) {
    const auto colon = path.find(':');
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
    const std::string name = FileNamePart(input);
    const auto dot = name.rfind('.');
    if (name.find('%') == std::string::npos || dot == std::string::npos) {
        return {};
    }
    std::string suffix = name.substr(dot + 1);
    for (char& c : suffix) {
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
    for (std::string_view suffix : {".mp3", ".wma", ".wav"}) {
        if (output.ends_with(suffix)) {
            return true;
        }
    }
    return false;
}

std::string_view MuxerFor(std::string_view output) {
    // The device kinds first: their suffixes end in ".mp4" too.
    static constexpr std::pair<std::string_view, std::string_view> kMuxers[] = {
        {"-ipod.mp4", "ipod"}, {"-psp.mp4", "psp"}, {".avi", "avi"}, {".mov", "mov"},
        {".rm", "rm"},         {".mp4", "mp4"},     {".mp3", "mp3"}, {".wma", "asf"},
        {".ogg", "ogg"},       {".wav", "wav"},     {".3gp", "3gp"}, {".mkv", "matroska"},
        {".wmv", "asf"}};
    for (const auto& [suffix, muxer] : kMuxers) {
        if (output.ends_with(suffix)) {
            return muxer;
        }
    }
    return {};
}

void WriteThroughDescriptor(ConverterCommand& command, const std::string& output, int descriptor) {
    const std::string_view muxer = MuxerFor(output);
    if (descriptor < 0 || muxer.empty() || command.arguments.empty()) {
        return;
    }
    command.arguments.back() = "-f";
    command.arguments.emplace_back(muxer);
    command.arguments.push_back("/proc/self/fd/" + std::to_string(kConverterOutputDescriptor));
    command.descriptors = {descriptor};
}

void ReadThroughDescriptor(ConverterCommand& command, int descriptor) {
    if (descriptor < 0 || command.arguments.empty()) {
        return;
    }
    command.arguments.back() = "/proc/self/fd/" + std::to_string(kConverterOutputDescriptor);
    command.descriptors = {descriptor};
}

namespace {

// Fits the picture inside width x height, keeping its aspect and never making it larger, with
// sides that are multiples of divisor (FFmpeg's quoting keeps the commas inside min()).
std::string FitInside(int width, int height, int divisor) {
    return "scale='min(" + std::to_string(width) + ",iw)':'min(" + std::to_string(height) +
           ",ih)':force_original_aspect_ratio=decrease:force_divisible_by=" +
           std::to_string(divisor);
}

std::vector<std::string> DeviceH264(int width, int height, std::string_view profile,
                                    std::string_view level, std::string_view muxer) {
    std::vector<std::string> options{"-vf",        FitInside(width, height, 2),
                                     "-vcodec",    "libx264",
                                     "-profile:v", std::string(profile)};
    if (!level.empty()) {
        options.insert(options.end(), {"-level", std::string(level)});
    }
    options.insert(options.end(), {"-pix_fmt", "yuv420p", "-acodec", "aac"});
    if (!muxer.empty()) {
        options.insert(options.end(), {"-f", std::string(muxer)});
    }
    return options;
}

}  // namespace

// Each rule was chosen by measurement (bench/kinds_bench.py, in the README): the kinds whose
// FFmpeg default is a fixed low bitrate get a constant quality at least as close to the input
// as MP4's default (SSIM within 0.01) at no more than three times its size.
std::vector<std::string> KindOptions(std::string_view output, Direction direction) {
    if (direction == Direction::VideoToXvid) {
        // libxvid's default is a 200 kb/s target, the coarsest quantiser on most pictures.
        return {"-vcodec", "libxvid", "-q:v", "5"};
    }
    // A device plays H.264 of its own profile up to its own size, with AAC, in its own MP4
    // flavour: the iPod Baseline at level 3.0 up to 640x480 (with the iPod's own atom), the PSP
    // Main at level 3.0 up to its screen's 480x272, an iPhone High up to 1920x1080.
    if (output.ends_with("-ipod.mp4")) {
        return DeviceH264(640, 480, "baseline", "3.0", "ipod");
    }
    if (output.ends_with("-psp.mp4")) {
        return DeviceH264(480, 272, "main", "3.0", "psp");
    }
    if (output.ends_with("-iphone.mp4")) {
        return DeviceH264(1920, 1080, "high", "", "");
    }
    if (output.ends_with(".avi")) {
        // FFmpeg's MPEG-4 defaults to 200 kb/s, as libxvid does.
        return {"-q:v", "5"};
    }
    if (output.ends_with(".wmv")) {
        // MS-MPEG-4 v3, also 200 kb/s by default; a key frame every 10 s rather than FFmpeg's
        // every 12 frames keeps clean pictures within the size.
        return {"-q:v", "6", "-g", "250"};
    }
    if (output.ends_with(".ogg")) {
        // Theora, 200 kb/s by default; key frames as for WMV.
        return {"-q:v", "7", "-g", "250"};
    }
    if (output.ends_with(".rm")) {
        // RealVideo 1.0 takes only sides that are multiples of 16, and the RM muxer no packet
        // over 64 kB: at most 640x480, and a rate buffer of 480 kbit bounds every frame, while
        // the quantiser is kept at 5 or finer wherever the buffer allows.
        return {"-vf",      FitInside(640, 480, 16),
                "-qmin",    "5",
                "-b:v",     "8M",
                "-maxrate", "8M",
                "-bufsize", "480k"};
    }
    if (output.ends_with(".3gp")) {
        // 3GP players take H.263 at a few fixed sizes only: CIF, the picture fitted inside it
        // and the rest black rather than stretched. 3GP's default sound is AMR-NB, which
        // Debian's FFmpeg cannot encode and the Windows converter only at 8000 Hz; both have
        // AAC.
        return {"-vf",
                "scale=352:288:force_original_aspect_ratio=decrease:force_divisible_by=2,"
                "pad=352:288:-1:-1",
                "-vcodec",
                "h263",
                "-q:v",
                "3",
                "-acodec",
                "aac"};
    }
    return {};  // the sound-only kinds, and MOV, MP4 and MKV, whose H.264 is constant quality
}

namespace {

// The options a kind gets when nothing is known of the input.
std::vector<std::string> FixedOptions(const std::string& output, Direction direction) {
    std::vector<std::string> options;
    if (IsSoundOnly(output)) {
        options.push_back("-vn");
    }
    const std::vector<std::string> kind = KindOptions(output, direction);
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
    const std::vector<std::string> reading = InputOptions(input);
    command.arguments.insert(command.arguments.end(), reading.begin(), reading.end());
    command.arguments.push_back("-i");
    command.arguments.push_back(ConverterPathArgument(input));
    command.arguments.insert(command.arguments.end(), options.begin(), options.end());
    command.arguments.push_back(ConverterPathArgument(output));
    command.command_line = MakeConverterCommandLine(app_folder, input, output, options);
    return command;
}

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
    return MakeListingCommand(app_folder, {input});
}

ConverterCommand MakeListingCommand(const std::string& app_folder,
                                    const std::vector<std::string>& inputs,
                                    const std::vector<int>& descriptors) {
    ConverterCommand command;
    command.program = app_folder + std::string(kConverterFileName);
    command.arguments = {"-hide_banner"};
    command.command_line = "\"" + command.program + "\" -hide_banner";
    const bool through = !descriptors.empty() && descriptors.size() == inputs.size();
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        const std::string& input = inputs[i];
        const std::vector<std::string> reading = InputOptions(input);
        command.arguments.insert(command.arguments.end(), reading.begin(), reading.end());
        command.arguments.push_back("-i");
        command.arguments.push_back(through && descriptors[i] >= 0
                                        ? "/proc/self/fd/" +
                                              std::to_string(kConverterOutputDescriptor + int(i))
                                        : ConverterPathArgument(input));
        command.command_line += " " + InputOptionsText(input) + "-i \"" + input + "\"";
    }
    if (through) {
        command.descriptors = descriptors;
    }
    return command;
}

std::string MakeConverterCommandLine(const std::string& app_folder, const std::string& input,
                                     const std::string& output, Direction direction) {
    return MakeConverterCommandLine(app_folder, input, output, FixedOptions(output, direction));
}

std::string MakeConverterCommandLine(const std::string& app_folder, const std::string& input,
                                     const std::string& output,
                                     const std::vector<std::string>& options) {
    std::string line = "\"" + app_folder + std::string(kConverterFileName) + "\" -y " +
                       InputOptionsText(input) + "-i \"" + input + "\" ";
    for (const std::string& option : options) {
        line += QuotedOption(option) + ' ';
    }
    line += "\"" + output + "\"";
    return line;
}

}  // namespace job
