#include "run/PartsStart.h"

#include <filesystem>
#include <system_error>

#include "base/FileChecks.h"
#include "base/Paths.h"
#include "base/Words.h"
#include "media/Progress.h"
#include "process/ConverterContract.h"

namespace job {

namespace {

// A part and the sound are each about as large as their share of the output, and the output
// is about as large as the input: the folder needs room for two of it.
bool RoomForParts(const std::string& input, const std::string& folder) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(PathFromUtf8(input), error);
    if (error) {
        return false;
    }
    const std::filesystem::space_info space =
        std::filesystem::space(PathFromUtf8(folder.empty() ? "." : folder), error);
    return !error && space.available / 2 > size;
}

std::string Suffix(const std::string& output) {
    const std::string name = FileNamePart(output);
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot);
}

// The parts' files under one free number: the list, each video part, the sound.
struct OwnFiles {
    std::vector<std::string> names;  // in the folder
    std::vector<std::shared_ptr<OutputFile>> files;
};

std::optional<OwnFiles> CreateOwnFiles(const std::string& folder, std::size_t parts, bool sound,
                                       const std::string& suffix, const std::string& video_suffix) {
    for (int number = 1; number <= 100; ++number) {
        const std::string stem = std::string(kPartsPrefix) + std::to_string(number);
        std::vector<std::string> names{stem + ".txt"};
        for (std::size_t i = 1; i <= parts; ++i) {
            names.push_back(stem + "-" + std::to_string(i) + video_suffix);
        }
        if (sound) {
            names.push_back(stem + "-sound" + suffix);
        }
        OwnFiles own;
        bool taken = false;
        for (const std::string& name : names) {
            NewFile outcome = NewFile::Failed;
            std::error_code error;
            std::unique_ptr<OutputFile> file = OutputFile::CreateNew(folder + name, outcome, error);
            if (!file) {
                taken = outcome == NewFile::Taken;
                break;
            }
            own.names.push_back(name);
            own.files.push_back(std::move(file));
        }
        if (own.files.size() == names.size()) {
            return own;
        }
        for (const std::shared_ptr<OutputFile>& file : own.files) {
            file->Remove();
        }
        if (!taken) {
            return std::nullopt;  // the folder takes no file of ours: one converter says why
        }
    }
    return std::nullopt;
}

std::vector<ConverterArgument> Options(const std::vector<std::string>& options) {
    std::vector<ConverterArgument> arguments;
    for (const std::string& option : options) {
        arguments.push_back({option});
    }
    return arguments;
}

// "-y", what comes before the input, the input, the options and the file, written through the
// file's own descriptor.
ConverterCommand PartCommand(const ConversionRequest& request,
                             const std::vector<std::string>& before, const std::string& path,
                             const OutputFile& file, const std::vector<std::string>& options) {
    std::vector<ConverterArgument> arguments{{"-y"}};
    for (const std::string& option : before) {
        arguments.push_back({option});
    }
    for (const std::string& option : InputOptions(request.input)) {
        arguments.push_back({option});
    }
    arguments.push_back({"-i"});
    arguments.push_back({request.input, true});
    const std::vector<ConverterArgument> rest = Options(options);
    arguments.insert(arguments.end(), rest.begin(), rest.end());
    arguments.push_back({path, true});
    ConverterCommand command = MakeConverterCommandFrom(request.app_folder, arguments);
    WriteThroughDescriptor(command, path, file.Descriptor());
    return command;
}

}  // namespace

std::shared_ptr<PartsSetup> MakePartsSetup(const ConversionRequest& request,
                                           const std::string& output,
                                           const std::shared_ptr<OutputFile>& file,
                                           const MediaInfo& input, const PartsLayout& layout,
                                           ConverterCommand whole) {
    const std::string folder = FolderPart(output);
    const bool sound = !layout.sound.empty();
    if (!file || !RoomForParts(request.input, folder)) {
        return nullptr;
    }
    const std::optional<OwnFiles> own =
        CreateOwnFiles(folder, layout.ranges.size(), sound, Suffix(output),
                       layout.video_suffix.empty() ? Suffix(output) : layout.video_suffix);
    if (!own) {
        return nullptr;
    }
    const std::vector<std::string> part_names(own->names.begin() + 1,
                                              own->names.begin() + 1 + layout.ranges.size());
    if (!own->files.front()->Write(ConcatList(part_names, layout))) {
        for (const std::shared_ptr<OutputFile>& own_file : own->files) {
            own_file->Remove();
        }
        return nullptr;
    }

    auto setup = std::make_shared<PartsSetup>();
    setup->own_files = own->files;
    setup->frame = 1 / layout.rate;
    setup->length = input.duration;
    const double length = input.duration.value_or(0);
    const double sound_weight = sound ? 0.02 : 0.0;
    const double video_weight = 1 - PartedConversion::kJoinWeight - sound_weight;
    const std::size_t count = layout.ranges.size();
    for (std::size_t i = 0; i < count; ++i) {
        const PartRange& range = layout.ranges[i];
        const double from = range.Start(layout.rate);
        const double part_length = range.Length(layout.rate).value_or(std::max(0.0, length - from));
        PartsSetup::Piece step;
        step.request.start =
            ConvertAtOnce{PartCommand(request, layout.before_input[i], folder + own->names[i + 1],
                                      *own->files[i + 1], layout.options[i]),
                          std::nullopt, part_length};
        step.request.output = folder + own->names[i + 1];
        step.request.file = own->files[i + 1];
        step.request.report = false;
        step.header =
            Words::tr("Part %1 of %2: %3 to %4", {std::to_string(i + 1), std::to_string(count),
                                                  ClockText(from), ClockText(from + part_length)});
        step.reaches = range.Length(layout.rate);
        step.weight = length > 0 ? video_weight * part_length / length : video_weight / count;
        setup->parts.push_back(std::move(step));
    }
    if (sound) {
        PartsSetup::Piece step;
        const std::string path = folder + own->names.back();
        step.request.start =
            ConvertAtOnce{PartCommand(request, {}, path, *own->files.back(), layout.sound),
                          std::nullopt, input.duration};
        step.request.output = path;
        step.request.file = own->files.back();
        step.request.report = false;
        step.header = Words::tr("Sound");
        step.video = false;
        step.weight = sound_weight;
        setup->parts.push_back(std::move(step));
    }

    // The join reads the list by its path: the parts are named in it relative to its folder.
    std::vector<ConverterArgument> arguments{
        {"-y"}, {"-f"}, {"concat"}, {"-safe"}, {"0"}, {"-i"}, {folder + own->names.front(), true}};
    if (layout.join_reads_input) {
        for (const std::string& option : InputOptions(request.input)) {
            arguments.push_back({option});
        }
        arguments.push_back({"-i"});
        arguments.push_back({request.input, true});
    } else if (sound) {
        arguments.push_back({"-i"});
        arguments.push_back({folder + own->names.back(), true});
    }
    const std::vector<ConverterArgument> join = Options(layout.join);
    arguments.insert(arguments.end(), join.begin(), join.end());
    arguments.push_back({output, true});
    ConverterCommand join_command = MakeConverterCommandFrom(request.app_folder, arguments);
    WriteThroughDescriptor(join_command, output, file->Descriptor());
    OwnCheck check{MakeProbeCommand(request.app_folder, output)};
    ReadThroughDescriptor(check.command, file->Descriptor());
    setup->join.header = Words::tr("Joining the parts");
    setup->join.request.start = ConvertAtOnce{std::move(join_command), input, std::nullopt};
    setup->join.request.output = output;
    setup->join.request.file = file;
    setup->join.request.check = check;

    setup->whole.request.start = ConvertAtOnce{std::move(whole), input, std::nullopt};
    setup->whole.request.output = output;
    setup->whole.request.file = file;
    setup->whole.request.check = std::move(check);
    return setup;
}

}  // namespace job
