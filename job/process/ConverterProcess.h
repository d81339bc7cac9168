#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "process/ConverterContract.h"

// What the window needs of one running converter. The window keeps the latest started one:
// having none means no converter was ever started, and each successful start replaces it.
// Implementations must never block in BytesWaiting, Read, Exit or Terminate.
namespace job {

// How a converter ended: with an exit code, or killed by a signal (not on Windows, where a
// killed process has an exit code too).
struct ConverterExit {
    long long code = 0;
    int signal = 0;        // 0: it exited
    bool unknown = false;  // it is gone, but how it ended could not be learnt

    bool Succeeded() const { return !unknown && signal == 0 && code == 0; }
};

// The log line for a converter that did not succeed: "Conversion failed (exit code 1).", or
// with the reason found in its messages, "Conversion failed (exit code 1): the disk is full."
// A converter that exited with 0 and still failed is "Conversion failed: ...".
std::string FailureLine(const ConverterExit& exit, const std::string& reason = {});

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

    // How the converter ended; nothing while it runs. Asked of the process itself, so an exit
    // code of 259 does not read as "still active".
    virtual std::optional<ConverterExit> Exit() = 0;

    bool IsRunning() { return !Exit(); }

    // After the converter has exited: true while something it started still runs or still
    // holds its output pipe open, so that its output may still change.
    virtual bool Lingering() { return false; }

    // Ends the converter and everything it started, at once, without waiting for them.
    virtual void Terminate() = 0;

    // Suspends the converter and everything it started, and lets them go on; false when the
    // system could not do it (nothing was suspended then).
    virtual bool Suspend() { return false; }
    virtual bool Resume() { return false; }
};

using ProcessFactory = std::function<std::unique_ptr<ConverterProcess>()>;

// What one tick reads at most of one converter's text, so that a tick's cost is bounded by
// work however fast a converter writes; converters side by side share it.
inline constexpr std::size_t kTickReadBudget = 64 * 1024;

// A converter made by make_process and started on command; null when it did not start. A
// start can fail for a moment (a virus scanner holding the program, a system starting many
// processes at once): it is tried once more at once, never after a wait on the window's thread.
std::unique_ptr<ConverterProcess> StartConverter(const ProcessFactory& make_process,
                                                 const ConverterCommand& command);

}  // namespace job
