#include "process/ConverterProcess.h"

#include <cstdio>

namespace job {

std::string FailureLine(const ConverterExit& exit) {
    if (exit.unknown) {
        return "Conversion failed (how the converter ended could not be learnt).";
    }
    if (exit.signal != 0) {
        return "Conversion failed (killed by signal " + std::to_string(exit.signal) + ").";
    }
    // Windows reports crashes as status codes such as 0xC0000005, which read best in hex.
    if (exit.code < 0 || exit.code > 0xFFFF) {
        char hex[32];
        std::snprintf(hex, sizeof hex, "0x%llX", static_cast<unsigned long long>(exit.code));
        return std::string("Conversion failed (exit code ") + hex + ").";
    }
    return "Conversion failed (exit code " + std::to_string(exit.code) + ").";
}

}  // namespace job
