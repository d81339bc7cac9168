#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>
#include <vector>

#include "PipeProcess.h"

extern char** environ;

namespace job {

namespace {

// How long a destroyed process object waits for its killed converter to be reaped, so that
// no zombie is left; a converter stuck in the kernel is left to the system after that.
constexpr auto kReapAfterKill = std::chrono::seconds(2);

void CloseFd(int& fd) {
    if (fd >= 0) {
        ::close(fd);
        fd = -1;
    }
}

}  // namespace

struct PipeProcess::Handles {
    pid_t pid = -1;
    int output = -1;  // read end of the converter's standard output and error
    int input = -1;   // write end of its standard input, kept open and never written
    std::optional<ConverterExit> exit;
};

PipeProcess::PipeProcess() : handles_(std::make_unique<Handles>()) {}

PipeProcess::~PipeProcess() {
    Handles& h = *handles_;
    if (h.pid > 0 && !Exit()) {
        Terminate();
        const auto deadline = std::chrono::steady_clock::now() + kReapAfterKill;
        while (!Exit() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    CloseFd(h.output);
    CloseFd(h.input);
}

bool PipeProcess::Start(const ConverterCommand& command) {
    Handles& h = *handles_;
    int out_pipe[2];
    int in_pipe[2];
    if (::pipe2(out_pipe, O_CLOEXEC) != 0) {
        return false;
    }
    if (::pipe2(in_pipe, O_CLOEXEC) != 0) {
        ::close(out_pipe[0]);
        ::close(out_pipe[1]);
        return false;
    }
    ::fcntl(out_pipe[0], F_SETFL, ::fcntl(out_pipe[0], F_GETFL) | O_NONBLOCK);

    // Every descriptor of ours is close-on-exec; the child gets exactly these three.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in_pipe[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out_pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out_pipe[1], STDERR_FILENO);

    // A group of its own, so that Terminate reaches whatever the converter starts; signals
    // as a freshly started program expects them, whatever this program blocks or ignores.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t no_signals;
    sigset_t all_signals;
    sigemptyset(&no_signals);
    sigfillset(&all_signals);
    posix_spawnattr_setpgroup(&attributes, 0);
    posix_spawnattr_setsigmask(&attributes, &no_signals);
    posix_spawnattr_setsigdefault(&attributes, &all_signals);
    posix_spawnattr_setflags(
        &attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(command.program.c_str()));
    for (const std::string& argument : command.arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);

    pid_t pid = -1;
    const int error =
        ::posix_spawn(&pid, command.program.c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    ::close(out_pipe[1]);
    ::close(in_pipe[0]);
    if (error != 0) {
        ::close(out_pipe[0]);
        ::close(in_pipe[1]);
        return false;
    }
    CloseFd(h.output);
    CloseFd(h.input);
    h = Handles{};
    h.pid = pid;
    h.output = out_pipe[0];
    h.input = in_pipe[1];
    return true;
}

std::size_t PipeProcess::BytesWaiting() {
    int waiting = 0;
    if (handles_->output < 0 || ::ioctl(handles_->output, FIONREAD, &waiting) != 0) {
        return 0;
    }
    return waiting > 0 ? static_cast<std::size_t>(waiting) : 0;
}

std::string PipeProcess::Read(std::size_t max_bytes) {
    std::string bytes(max_bytes, '\0');
    ssize_t got = -1;
    do {
        got = handles_->output < 0 ? -1 : ::read(handles_->output, bytes.data(), max_bytes);
    } while (got < 0 && errno == EINTR);
    bytes.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    return bytes;
}

std::optional<ConverterExit> PipeProcess::Exit() {
    Handles& h = *handles_;
    if (h.exit || h.pid <= 0) {
        return h.exit;
    }
    int status = 0;
    const pid_t reaped = ::waitpid(h.pid, &status, WNOHANG);
    if (reaped == 0) {
        return std::nullopt;
    }
    if (reaped < 0) {
        h.exit = ConverterExit{0, SIGKILL};  // no status to be had: it is gone
    } else if (WIFSIGNALED(status)) {
        h.exit = ConverterExit{0, WTERMSIG(status)};
    } else {
        h.exit = ConverterExit{WEXITSTATUS(status), 0};
    }
    return h.exit;
}

void PipeProcess::Terminate() {
    Handles& h = *handles_;
    if (h.pid <= 0) {
        return;
    }
    // Until the converter is reaped its id names its group, so the signal reaches no one
    // else. After that the id names the group only while members of it are left (it is not
    // reused until then), so the group is signalled only if it still exists.
    if (!h.exit || ::killpg(h.pid, 0) == 0) {
        ::killpg(h.pid, SIGKILL);
    }
}

}  // namespace job
