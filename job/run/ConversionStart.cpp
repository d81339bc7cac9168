#include "run/ConversionStart.h"

#include <algorithm>
#include <cctype>

#include "base/LogText.h"
#include "base/Words.h"
#include "media/ConversionRules.h"
#include "output/OutputNaming.h"
#include "output/OwnFolder.h"
#include "output/RunRecord.h"
#include "process/ConverterContract.h"
#include "run/PartsStart.h"

namespace job {

namespace {

// "-y" answers the converter's question whether to overwrite what is at the output: the
// right answer only for the empty file the job created there itself.
void KeepWhatIsThere(ConverterCommand& command) {
    // The command is held twice, as an argument list and as one line, so the flag has to go from
    // both. In the line, 3 characters are erased at the match: "a -y -i b" becomes "a -i b".
    if (!command.arguments.empty() && command.arguments.front() == "-y") {
        command.arguments.erase(command.arguments.begin());
    }
    if (const auto at = command.command_line.find(" -y -i "); at != std::string::npos) {
        command.command_line.erase(at, 3);
    }
}

}  // namespace

ChosenName ChooseOutputName(const ConversionRequest& request) {
    NamingRequest naming;
    naming.direction = request.direction;
    naming.format_index = request.format_index;
    naming.output_folder = request.output_folder;
    naming.input_path = request.input;
    naming.held_folder = request.output_held;
    const NamingResult named = ReserveOutputPath(naming);

    ChosenName chosen;
    chosen.outcome = named.outcome;
    chosen.output = named.path;
    chosen.error = named.error;
    if (named.file) {
        // In the run's record for as long as the job holds the file: a window killed before
        // anything was written into it leaves it empty, and the next start removes it.
        struct Recorded {
            std::shared_ptr<OutputFile> file;
            RecordedFiles recorded;
        };
        auto held = std::make_shared<Recorded>(
            Recorded{named.file, RecordedFiles::Made(*named.file, MadeKind::Output)});
        chosen.file = std::shared_ptr<OutputFile>(held, held->file.get());
    }
    return chosen;
}

OutputKind RequestedKind(const ConversionRequest& request, std::string_view output) {
    return ChosenKind(request.direction, request.format_index)
        .value_or(KindOfOutput(output, request.direction));
}

namespace {

// The plan an interrupted run's parts were made by, where this input is planned so again.
std::optional<PartsLayout> ResumedLayout(OutputKind kind, const MediaInfo& input,
                                         const ConversionPlan& plan, const JournalParts& parts,
                                         std::size_t width) {
    std::optional<PartsLayout> layout =
        PlanPartsOf(kind, input, plan, parts.ranges.size(), std::max<std::size_t>(width, 1));
    if (!layout || layout->rate != parts.rate || layout->ranges.size() != parts.ranges.size()) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < parts.ranges.size(); ++i) {
        if (layout->ranges[i].first != parts.ranges[i].first ||
            layout->ranges[i].end != parts.ranges[i].second) {
            return std::nullopt;
        }
    }
    return layout;
}

}  // namespace

JobRequest MakeJobRequest(const ConversionRequest& request, const std::string& output,
                          std::shared_ptr<OutputFile> file) {
    JobRequest job;
    const int descriptor = file ? file->Descriptor() : -1;
    const bool own_file = file != nullptr;
    if (!request.look_first) {
        ConvertAtOnce at_once;
        at_once.command =
            MakeConverterCommand(request.app_folder, request.input, output, request.direction);
        WriteThroughDescriptor(at_once.command, output, descriptor);
        if (!own_file) {
            KeepWhatIsThere(at_once.command);
        }
        job.start = std::move(at_once);
    } else {
        ListFirst list_first;
        list_first.probe = MakeProbeCommand(request.app_folder, request.input);
        // The plan shares the job's file: a file in parts is joined into it. Its parts read
        // the input held from before it is listed.
        const OutputKind kind = RequestedKind(request, output);
        std::shared_ptr<HeldInput> held;
        if (request.parts_width > 1 || request.resumed) {
            held = HeldInput::Open(request.input);
        }
        list_first.plan = [request, output, descriptor, own_file, kind, shared = file,
                           held](const MediaInfo& input) -> PlannedCommand {
            const ConversionPlan plan = PlanConversion(kind, input);
            if (!plan.refusal.empty()) {
                return Refusal{plan.refusal};
            }
            ConverterCommand command =
                MakeConverterCommand(request.app_folder, request.input, output, plan.options);
            WriteThroughDescriptor(command, kind, descriptor);
            if (!own_file) {
                KeepWhatIsThere(command);
            }
            const std::size_t width = request.parts_width_for
                                          ? request.parts_width_for(input.duration.value_or(0))
                                          : request.parts_width;
            // The interrupted run's own ranges, whatever the width is now, for the very input
            // its parts were made of (a queue's file may come long after Continue looked).
            if (request.resumed && request.resumed->identity &&
                IdentityOf(request.input) == request.resumed->identity) {
                if (const std::optional<PartsLayout> layout =
                        ResumedLayout(kind, input, plan, request.resumed->parts, width)) {
                    if (std::shared_ptr<PartsSetup> parts =
                            MakePartsSetup(request, output, shared, input, *layout, command, held,
                                           request.resumed.get())) {
                        return parts;
                    }
                }
            }
            if (width > 1) {
                if (const std::optional<PartsLayout> layout =
                        PlanParts(kind, input, plan, width, request.part_seconds)) {
                    if (std::shared_ptr<PartsSetup> parts = MakePartsSetup(
                            request, output, shared, input, *layout, command, held)) {
                        return parts;
                    }
                }
            }
            return command;
        };
        job.start = std::move(list_first);
        OwnCheck check{MakeProbeCommand(request.app_folder, output)};
        ReadThroughDescriptor(check.command, descriptor);
        job.check = std::move(check);
    }
    job.output = output;
    job.file = std::move(file);
    return job;
}

std::string NameRefusedText(const ChosenName& name, bool on_two_lines) {
    std::string reason = name.error.message();
    if (!reason.empty()) {
        reason[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(reason[0])));
    }
    // The colon is the language's own (French spaces it, Chinese writes a wide one).
    const std::string shown = DefusedName(name.output);
    return on_two_lines ? Words::tr("Cannot use the output name %1:\n%2.", {shown, reason})
                        : Words::tr("Cannot use the output name %1: %2.", {shown, reason});
}

}  // namespace job
