#include "process/ConverterProcess.h"

#include <cstdio>

#include "base/Words.h"

namespace job {

namespace {

// How the converter ended, without a full stop: the reason may follow it.
std::string HowItEnded(const ConverterExit& exit) {
    if (exit.Succeeded()) {
        return Words::tr("Conversion failed");
    }
    if (exit.unknown) {
        return Words::tr("Conversion failed (how the converter ended could not be learnt)");
    }
    if (exit.signal != 0) {
        return Words::tr("Conversion failed (killed by signal %1)", {std::to_string(exit.signal)});
    }
    // Windows reports crashes as status codes such as 0xC0000005, which read best in hex.
    if (exit.code < 0 || exit.code > 0xFFFF) {
        char hex[32];
        std::snprintf(hex, sizeof hex, "0x%llX", static_cast<unsigned long long>(exit.code));
        return Words::tr("Conversion failed (exit code %1)", {hex});
    }
    return Words::tr("Conversion failed (exit code %1)", {std::to_string(exit.code)});
}

}  // namespace

std::string FailureLine(const ConverterExit& exit, const std::string& reason) {
    // The punctuation is the language's: a sentence's end and what joins a reason to it.
    if (reason.empty()) {
        return Words::tr("%1.", {HowItEnded(exit)});
    }
    return Words::tr("%1: %2.", {HowItEnded(exit), reason});
}

std::unique_ptr<ConverterProcess> StartConverter(const ProcessFactory& make_process,
                                                 const ConverterCommand& command) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        std::unique_ptr<ConverterProcess> process = make_process();
        if (process->Start(command)) {
            return process;
        }
    }
    return nullptr;
}

}  // namespace job
