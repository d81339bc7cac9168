#pragma once

#include <memory>

#include "process/ConverterProcess.h"

// The converter as a child process of the platform's own making, read through its pipe from
// the poll. Nothing is read behind the poll's back: what the poll does not take stays in the
// pipe, and a full pipe makes the converter wait, not the window.
//   - Elsewhere than Windows: fork and exec of the program with the argument vector (no shell),
//     in a process group of its own so that Terminate ends everything it started, killed by
//     the kernel when this program dies (Linux), with the job's output file as descriptor 3
//     where the command writes through one.
//   - Windows: CreateProcessW with the command-line text, no console window, inheritable pipe
//     ends for the child only, in a job object that kills all of it on Terminate or when the
//     object is closed.
// Suspending stops the converter's group and whatever else it started (SIGSTOP; on Windows
// every thread of every process in its job object).
// A process object that is destroyed while its converter still runs ends it.
namespace job {

class PipeProcess : public ConverterProcess {
  public:
    PipeProcess();
    ~PipeProcess() override;
    PipeProcess(const PipeProcess&) = delete;
    PipeProcess& operator=(const PipeProcess&) = delete;

    bool Start(const ConverterCommand& command) override;
    std::size_t BytesWaiting() override;
    std::string Read(std::size_t max_bytes) override;
    std::optional<ConverterExit> Exit() override;
    void Terminate() override;
    bool Lingering() override;
    bool Suspend() override;
    bool Resume() override;

  private:
    struct Handles;
    std::unique_ptr<Handles> handles_;
};

}  // namespace job
