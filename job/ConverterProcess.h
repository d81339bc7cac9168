#pragma once

#include <cstddef>
#include <string>

#include "ConverterContract.h"

// What the window needs of one running converter. The window keeps the latest started one:
// having none means no converter was ever started, and each successful start replaces it.
// Implementations must never block in BytesWaiting, Read or IsRunning.
namespace job {

class ConverterProcess {
  public:
    virtual ~ConverterProcess() = default;

    // Starts the converter hidden, with standard output and error merged into one pipe and
    // standard input a pipe that is never written. False when it could not be started.
    virtual bool Start(const ConverterCommand& command) = 0;

    // How many bytes of the converter's output are waiting to be read.
    virtual std::size_t BytesWaiting() = 0;

    // Up to max_bytes of the waiting output, without waiting for more.
    virtual std::string Read(std::size_t max_bytes) = 0;

    // Asked of the process itself, so an exit code of 259 does not read as "still active".
    virtual bool IsRunning() = 0;

    // Ends the converter at once, without waiting for it.
    virtual void Terminate() = 0;
};

}  // namespace job
