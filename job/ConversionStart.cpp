/*
 * Prepares a conversion in two steps. ChooseOutputName reserves an output path and passes on its
 * outcome, file and error; MakeJobRequest then turns the request, that path and that file into the
 * command the job runs. When look_first is set, the job also gets a probe command and a plan
 * function that builds the converter command afresh from the media information it is given.
 */
#include "ConversionStart.h"

#include <cctype>

#include "ConversionRules.h"
#include "ConverterContract.h"
#include "OutputNaming.h"

namespace job {

ChosenName ChooseOutputName(const ConversionRequest& request) {
    NamingRequest naming;
    naming.direction = request.direction;
    naming.format_index = request.format_index;
    naming.output_folder = request.output_folder;
    naming.input_path = request.input;
    const NamingResult named = ReserveOutputPath(naming);

    ChosenName chosen;
    chosen.outcome = named.outcome;
    chosen.output = named.path;
    chosen.file = named.file;
    chosen.error = named.error;
    return chosen;
}

JobRequest MakeJobRequest(const ConversionRequest& request, const std::string& output,
                          std::shared_ptr<OutputFile> file) {
    JobRequest job;
    // Without a file the descriptor is -1, which makes WriteThroughDescriptor leave the command
    // naming the output path itself.
    const int descriptor = file ? file->Descriptor() : -1;
    job.command =
        MakeConverterCommand(request.app_folder, request.input, output, request.direction);
    WriteThroughDescriptor(job.command, output, descriptor);
    if (request.look_first) {
        job.probe = MakeProbeCommand(request.app_folder, request.input);
        // Captures copies, so the plan can run after this call has returned. The descriptor is a
        // bare number that owns nothing; job.file carries the shared ownership.
        job.plan = [request, output, descriptor](const MediaInfo& input) {
            const ConversionPlan plan =
                PlanConversion(KindOfOutput(output, request.direction), input);
            PlannedCommand planned;
            planned.refusal = plan.refusal;
            planned.command =
                MakeConverterCommand(request.app_folder, request.input, output, plan.options);
            WriteThroughDescriptor(planned.command, output, descriptor);
            return planned;
        };
    }
    job.output = output;
    job.file = std::move(file);
    return job;
}

std::string NameRefusedText(const ChosenName& name, std::string_view separator) {
    std::string reason = name.error.message();
    // toupper is undefined for negative values other than EOF, so a non-ASCII byte must pass
    // through unsigned char first.
    if (!reason.empty()) {
        reason[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(reason[0])));
    }
    return "Cannot use the output name " + name.output + std::string(separator) + reason + ".";
}

}  // namespace job
