#include "run/PartsStart.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "base/FileChecks.h"
#include "base/Paths.h"
#include "base/Words.h"
#include "media/Progress.h"
#include "output/OwnFolder.h"
#include "process/ConverterContract.h"

namespace job {

namespace {

// Bits a pixel of a frame takes at a parted kind's constant quality: about twice what
// detailed video took (testsrc2 at 720p: MPEG-4 0.24, Xvid 0.22, Theora 0.20, MS-MPEG-4 0.27;
// H.263 in CIF 0.27). Grain takes far more (1 to 3): such a film's parts may run out of room,
// and the file is then converted as one (PartedConversion).
constexpr double kBitsPerPixel = 0.5;
// Each sound track: 64 kb/s a channel, at least the encoders' usual 128 kb/s.
constexpr double kSoundBitsPerChannel = 64000;
constexpr double kLeastSoundBits = 128000;
constexpr double kRoomMargin = 1.25;

// The picture the kind makes of the input's: within its bounds, its aspect kept; CIF whole
// for 3GP.
double OutputPixels(const KindRule& rule, const StreamInfo& video) {
    double width = video.width;
    double height = video.height;
    if (rule.pad_cif) {
        return double(rule.max_width) * rule.max_height;
    }
    if (rule.max_width > 0 && width > rule.max_width) {
        height *= rule.max_width / width;
        width = rule.max_width;
    }
    if (rule.max_height > 0 && height > rule.max_height) {
        width *= rule.max_height / height;
        height = rule.max_height;
    }
    return width * height;
}

}  // namespace

std::optional<std::uintmax_t> PartsRoom(OutputKind kind, const MediaInfo& input, double rate) {
    const StreamInfo* video = input.Video();
    if (!video || !input.duration || !(rate > 0) || video->width <= 0 || video->height <= 0) {
        return std::nullopt;
    }
    const KindRule& rule = RowOf(kind).rule;
    double bits_a_second = kBitsPerPixel * OutputPixels(rule, *video) * rate;
    std::vector<const StreamInfo*> sound = input.Audio();
    if (!rule.all_audio && sound.size() > 1) {
        sound.resize(1);
    }
    for (const StreamInfo* track : sound) {
        const int channels =
            rule.max_channels > 0 ? std::min(track->channels, rule.max_channels) : track->channels;
        bits_a_second += std::max(kLeastSoundBits, kSoundBitsPerChannel * std::max(channels, 1));
    }
    // The parts and the sound are the output's size together, and the join writes the output
    // beside them.
    return std::uintmax_t(2 * kRoomMargin * bits_a_second / 8 * *input.duration);
}

namespace {

bool RoomForParts(const ConversionRequest& request, const std::string& output,
                  const MediaInfo& input, const PartsLayout& layout) {
    const std::optional<std::uintmax_t> needed =
        PartsRoom(RequestedKind(request, output), input, layout.rate);
    if (!needed) {
        return false;
    }
    const std::string folder = FolderPart(output);
    const std::string where = folder.empty() ? "." : folder;
    std::optional<std::uintmax_t> free;
    if (request.free_space) {
        free = request.free_space(where);
    } else {
        std::error_code error;
        const std::filesystem::space_info space =
            std::filesystem::space(PathFromUtf8(where), error);
        if (!error) {
            free = space.available;
        }
    }
    return free && *free > *needed;
}

std::string Suffix(const std::string& output) {
    const std::string name = FileNamePart(output);
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot);
}

#ifdef _WIN32
constexpr char kSeparator = '\\';
#else
constexpr char kSeparator = '/';
#endif

// The parts' files in a folder of their own under one free number: the list, each video part,
// the sound.
struct OwnFiles {
    std::shared_ptr<OwnFolder> folder;
    std::vector<std::string> paths;  // as the log names them
    std::vector<std::shared_ptr<OutputFile>> files;
    RecordedFiles recorded;         // in the run's record
    RecordedFiles recorded_folder;  // the same, removed after them
    void Remove() {
        for (const std::shared_ptr<OutputFile>& file : files) {
            file->Remove();
        }
        folder->Remove();
    }
};

std::optional<OwnFiles> CreateOwnFiles(const std::string& folder, std::size_t parts, bool sound,
                                       const std::string& suffix, const std::string& video_suffix) {
    std::vector<std::string> names{std::string(kPartsListName)};
    for (std::size_t i = 1; i <= parts; ++i) {
        names.push_back("part-" + std::to_string(i) + video_suffix);
    }
    if (sound) {
        names.push_back("sound" + suffix);
    }
    for (int number = 1; number <= 100; ++number) {
        NewFile outcome = NewFile::Failed;
        std::error_code error;
        std::unique_ptr<OwnFolder> own_folder = OwnFolder::CreateNew(
            folder + std::string(kPartsPrefix) + std::to_string(number), outcome, error);
        if (!own_folder) {
            if (outcome == NewFile::Taken) {
                continue;
            }
            return std::nullopt;  // the folder takes nothing of ours: one converter says why
        }
        OwnFiles own;
        own.folder = std::move(own_folder);
        own.recorded_folder = RecordedFiles::MadeFolder(own.folder->Path(), own.folder->Stamp());
        std::vector<std::string> paths;
        for (const std::string& name : names) {
            paths.push_back(own.folder->Path() + kSeparator + name);
        }
        // Named in the run's record before they are made; until each is stamped, nothing tells
        // it from a file somebody else put there, so a crash in between leaves it.
        RecordedFiles recorded = RecordedFiles::Before(paths);
        // Made in the folder this program holds, whatever is put at its path meanwhile.
        for (const std::string& name : names) {
            std::unique_ptr<OutputFile> file =
                OutputFile::CreateNew(own.folder->Reach() + name, outcome, error);
            if (!file) {
                break;
            }
            own.paths.push_back(own.folder->Path() + kSeparator + name);
            own.files.push_back(std::move(file));
        }
        if (own.files.size() == names.size()) {
            recorded.Made(own.files);
            own.recorded = std::move(recorded);
            return own;
        }
        own.Remove();
        return std::nullopt;
    }
    return std::nullopt;
}

// How the join's list names a part: the file handed to the join where a converter can be
// handed files, else its whole path (in a folder nobody can rename while it is held). Either
// with the "file:" protocol, so that no "#", "?" or "%" in it is read as a URL's.
std::string ListedPart(ConverterCommand& join, int descriptor, const std::string& path) {
    const std::string handed = HandOver(join, descriptor);
    if (!handed.empty()) {
        return "file:" + handed;
    }
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(PathFromUtf8(path), error);
    const std::u8string text = absolute.u8string();
    return "file:" + (error ? path : std::string(text.begin(), text.end()));
}

std::vector<ConverterArgument> Options(const std::vector<std::string>& options) {
    std::vector<ConverterArgument> arguments;
    for (const std::string& option : options) {
        arguments.push_back({option});
    }
    return arguments;
}

// The log of one file reads as one conversion's: the converter's banner and the input's
// listing come once, from the first part; the other parts and the sound say only their
// progress, warnings and errors.
constexpr std::string_view kQuiet[] = {"-hide_banner", "-v", "warning", "-stats"};

// "-y", what comes before the input, the input, the options and the file, written through the
// file's own descriptor; quiet as kQuiet says.
ConverterCommand PartCommand(const ConversionRequest& request, const HeldInput& input,
                             const std::vector<std::string>& before, const std::string& path,
                             const OutputFile& file, const std::vector<std::string>& options,
                             bool quiet) {
    std::vector<ConverterArgument> arguments{{"-y"}};
    if (quiet) {
        for (const std::string_view option : kQuiet) {
            arguments.push_back({std::string(option)});
        }
    }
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
    ReadInputThroughDescriptor(command, request.input, input.Descriptor());
    return command;
}

}  // namespace

ConverterCommand PartCheckCommand(const std::string& app_folder, const std::string& path,
                                  int descriptor) {
    ConverterCommand probe = MakeProbeCommand(app_folder, path);
    // The stream's packets, counted (a demuxer's pass, no decoding), among its other fields.
    const std::string entries(kProbeEntries);
    std::string counted = entries;
    counted.insert(counted.find(":stream_tags"), ",nb_read_packets");
    for (std::size_t i = 0; i + 1 < probe.arguments.size(); ++i) {
        if (probe.arguments[i] == "-show_entries") {
            probe.arguments[i + 1] = counted;
            probe.arguments.insert(probe.arguments.begin() + std::ptrdiff_t(i),
                                   {"-count_packets", "-select_streams", "v:0"});
            break;
        }
    }
    // Windows starts it by its text: the same options there.
    if (const std::size_t at = probe.command_line.find(" -show_entries " + entries);
        at != std::string::npos) {
        probe.command_line.replace(at, entries.size() + 15,
                                   " -count_packets -select_streams v:0 -show_entries " + counted);
    }
    ReadThroughDescriptor(probe, descriptor);
    return probe;
}

std::shared_ptr<PartsSetup> MakePartsSetup(const ConversionRequest& request,
                                           const std::string& output,
                                           const std::shared_ptr<OutputFile>& file,
                                           const MediaInfo& input, const PartsLayout& layout,
                                           ConverterCommand whole, std::shared_ptr<HeldInput> held,
                                           const ResumedParts* resumed) {
    const std::string folder = FolderPart(output);
    const bool sound = !layout.sound.empty();
    if (!file || !RoomForParts(request, output, input, layout)) {
        return nullptr;
    }
    // Every converter of the file reads this very input, whatever is put at its path later:
    // the file that was listed, if the path still leads to it.
    if (!held) {
        held = HeldInput::Open(request.input);
    }
    if (!held || !held->AtItsPath()) {
        return nullptr;
    }
    std::optional<OwnFiles> own =
        CreateOwnFiles(folder, layout.ranges.size(), sound, Suffix(output),
                       layout.video_suffix.empty() ? Suffix(output) : layout.video_suffix);
    if (!own) {
        return nullptr;
    }
    const std::size_t count = layout.ranges.size();
    const std::string list_path = own->paths.front();

    // The join reads the list and each part through the files this program holds, where it
    // can be handed them, else by their paths in the held folder. It lists what it writes,
    // the output itself, without the banner the first part showed.
    std::vector<ConverterArgument> arguments{{"-hide_banner"}, {"-y"}, {"-f"}, {"concat"},
                                             {"-safe"},        {"0"},  {"-i"}, {list_path, true}};
    const std::string& sound_path = own->paths.back();
    if (layout.join_reads_input) {
        for (const std::string& option : InputOptions(request.input)) {
            arguments.push_back({option});
        }
        arguments.push_back({"-i"});
        arguments.push_back({request.input, true});
    } else if (sound) {
        arguments.push_back({"-i"});
        arguments.push_back({sound_path, true});
    }
    const std::vector<ConverterArgument> join = Options(layout.join);
    arguments.insert(arguments.end(), join.begin(), join.end());
    arguments.push_back({output, true});
    ConverterCommand join_command = MakeConverterCommandFrom(request.app_folder, arguments);
    WriteThroughDescriptor(join_command, RequestedKind(request, output), file->Descriptor());
    ReadInputThroughDescriptor(join_command, list_path, own->files.front()->Descriptor());
    if (layout.join_reads_input) {
        ReadInputThroughDescriptor(join_command, request.input, held->Descriptor());
    } else if (sound) {
        ReadInputThroughDescriptor(join_command, sound_path, own->files.back()->Descriptor());
    }
    std::vector<std::string> listed;
    for (std::size_t i = 1; i <= count; ++i) {
        listed.push_back(ListedPart(join_command, own->files[i]->Descriptor(), own->paths[i]));
    }
    // The parts an interrupted run left, each held to be read while it is the file written.
    std::vector<std::optional<EndedPart>> kept(count);
    std::vector<std::string> listed_kept(count);
    std::vector<std::shared_ptr<HeldInput>> kept_held;
    if (resumed) {
        for (const EndedPart& ended : resumed->parts.ended) {
            std::shared_ptr<HeldInput> part = HeldInput::Open(ended.path);
            if (ended.index >= count || !part || !part->AtItsPath()) {
                continue;
            }
            kept[ended.index] = ended;
            listed_kept[ended.index] = ListedPart(join_command, part->Descriptor(), ended.path);
            kept_held.push_back(std::move(part));
        }
    }
    if (!resumed && !own->files.front()->Write(ConcatList(listed, layout))) {
        own->Remove();
        return nullptr;
    }
    ReadInputThroughDescriptor(whole, request.input, held->Descriptor());

    auto setup = std::make_shared<PartsSetup>();
    if (resumed) {
        setup->list_layout = layout;
        setup->listed = listed;
        setup->listed_kept = listed_kept;
        setup->kept_held = std::move(kept_held);
        setup->kept_files = resumed->files;
    }
    setup->journal.rate = layout.rate;
    for (const PartRange& range : layout.ranges) {
        setup->journal.ranges.emplace_back(range.first, range.end);
    }
    setup->own_files = own->files;
    setup->own_folder = own->folder;
    setup->input = held;
    setup->recorded = std::move(own->recorded);
    setup->recorded_folder = std::move(own->recorded_folder);
    setup->width = layout.width;
    setup->frame = 1 / layout.rate;
    setup->length = input.duration;
    const double length = input.duration.value_or(0);
    const double sound_weight = sound ? 0.02 : 0.0;
    const double video_weight = 1 - PartedConversion::kJoinWeight - sound_weight;
    for (std::size_t i = 0; i < count; ++i) {
        const PartRange& range = layout.ranges[i];
        const double from = range.Start(layout.rate);
        const double part_length = range.Length(layout.rate).value_or(std::max(0.0, length - from));
        PartsSetup::Piece step;
        step.request.start =
            ConvertAtOnce{PartCommand(request, *held, layout.before_input[i], own->paths[i + 1],
                                      *own->files[i + 1], layout.options[i], i > 0),
                          std::nullopt, part_length};
        step.request.output = own->paths[i + 1];
        step.request.file = own->files[i + 1];
        step.request.report = false;
        step.request.owner_says_full = true;
        step.header =
            Words::tr("Part %1 of %2: %3 to %4", {std::to_string(i + 1), std::to_string(count),
                                                  ClockText(from), ClockText(from + part_length)});
        step.reaches = range.Length(layout.rate);
        step.weight = length > 0 ? video_weight * part_length / length : video_weight / count;
        if (kept[i]) {
            const std::size_t held_at = std::size_t(std::count_if(
                kept.begin(), kept.begin() + std::ptrdiff_t(i), [](const auto& k) { return k; }));
            JobRequest check;
            check.start = ListFirst{PartCheckCommand(request.app_folder, kept[i]->path,
                                                     setup->kept_held[held_at]->Descriptor()),
                                    nullptr};
            check.output = kept[i]->path;
            check.report = false;
            step.check = std::move(check);
            step.kept = kept[i];
            setup->journal.ended.push_back(*kept[i]);
        }
        setup->parts.push_back(std::move(step));
    }
    if (sound) {
        PartsSetup::Piece step;
        step.request.start = ConvertAtOnce{
            PartCommand(request, *held, {}, sound_path, *own->files.back(), layout.sound, true),
            std::nullopt, input.duration};
        step.request.output = sound_path;
        step.request.file = own->files.back();
        step.request.report = false;
        step.request.owner_says_full = true;
        step.header = Words::tr("Sound");
        step.video = false;
        step.weight = sound_weight;
        setup->parts.push_back(std::move(step));
    }

    OwnCheck check{MakeProbeCommand(request.app_folder, output)};
    ReadThroughDescriptor(check.command, file->Descriptor());
    setup->join.header = Words::tr("Joining the parts");
    setup->join.request.start = ConvertAtOnce{std::move(join_command), input, std::nullopt};
    setup->join.request.output = output;
    setup->join.request.file = file;
    setup->join.request.check = check;
    setup->join.request.keep_when_full = true;  // the file as one writes it then
    setup->join.request.owner_says_full = true;

    setup->whole.request.start = ConvertAtOnce{std::move(whole), input, std::nullopt};
    setup->whole.request.output = output;
    setup->whole.request.file = file;
    setup->whole.request.check = std::move(check);
    return setup;
}

}  // namespace job
