#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#ifdef __linux__
#include <sys/prctl.h>
#endif
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "process/PipeProcess.h"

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

void CloseFds(std::initializer_list<int> fds) {
    for (int fd : fds) {
        ::close(fd);
    }
}

// The converters still running, so that they end with this program however it ends: an exit
// that skips the window's destruction (Qt exits at once when the display goes away) kills
// their groups; a death by signal reaches each converter through its parent-death signal.
constexpr std::size_t kMaxConverters = 64;
pid_t gRunning[kMaxConverters] = {};

void KillRunning() {
    for (pid_t& pid : gRunning) {
        if (pid > 0) {
            ::killpg(pid, SIGKILL);
            pid = 0;
        }
    }
}

void Remember(pid_t pid) {
    static const bool registered = std::atexit(KillRunning) == 0;
    (void)registered;
    for (pid_t& slot : gRunning) {
        if (slot == 0) {
            slot = pid;
            return;
        }
    }
}

void Forget(pid_t pid) {
    for (pid_t& slot : gRunning) {
        if (pid > 0 && slot == pid) {
            slot = 0;
        }
    }
}

// In the child, which shares this program's memory until it execs (vfork): its own group,
// ended when this program dies, exactly stdin, stdout and stderr (and the output file where
// it writes through one), signals as a freshly started program expects them, then the
// converter. System calls only: nothing that writes this program's memory, and it never
// returns. It starts with every signal blocked, so that none of this program's handlers
// runs in it before they are reset.
[[noreturn]] void RunChild(const ConverterCommand& command, char* const argv[], char* const envp[],
                           pid_t parent, int input, int output, int exec_error) {
    ::setpgid(0, 0);
#ifdef __linux__
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != parent) {
        ::_exit(127);  // the parent died before the death signal was asked for
    }
#else
    (void)parent;
#endif
    ::dup2(input, STDIN_FILENO);
    ::dup2(output, STDOUT_FILENO);
    ::dup2(output, STDERR_FILENO);
    // Each file first goes above every place it is handed to, so that putting one in place
    // never closes another that is still to be moved; the copies close at the exec.
    const int places = kConverterOutputDescriptor + int(command.descriptors.size());
    for (std::size_t i = 0; i < command.descriptors.size(); ++i) {
        const int descriptor = command.descriptors[i];
        if (descriptor >= 0) {
            const int above = ::fcntl(descriptor, F_DUPFD_CLOEXEC, places);
            ::dup2(above, kConverterOutputDescriptor + int(i));
        }
    }
    struct sigaction default_action {};
    default_action.sa_handler = SIG_DFL;
    for (int signal = 1; signal < NSIG; ++signal) {
        ::sigaction(signal, &default_action, nullptr);
    }
    sigset_t no_signals;
    sigemptyset(&no_signals);
    ::sigprocmask(SIG_SETMASK, &no_signals, nullptr);
    ::execve(command.program.c_str(), argv, envp);
    const int error = errno;
    [[maybe_unused]] const ssize_t written = ::write(exec_error, &error, sizeof error);
    ::_exit(127);
}

// Everything a converter starts inherits its environment, also what leaves its process group
// or session (setsid) and so escapes a signal to the group: each converter's environment
// starts with an entry of its own, by which whatever is left of it is found in /proc.
constexpr std::string_view kMarkName = "QUARVEL_CONVERTER=";

std::string NewMark(pid_t parent) {
    static unsigned long long started = 0;
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    return std::string(kMarkName) + std::to_string(parent) + "." + std::to_string(++started) + "." +
           std::to_string(now);
}

std::vector<char*> MarkedEnvironment(std::string& mark) {
    std::vector<char*> envp{mark.data()};
    for (char** entry = environ; *entry; ++entry) {
        if (!std::string_view(*entry).starts_with(kMarkName)) {
            envp.push_back(*entry);
        }
    }
    envp.push_back(nullptr);
    return envp;
}

// When the process started, in clock ticks since the system did ("starttime" in its stat);
// 0 when it cannot be read.
unsigned long long StartedAt(const char* stat) {
    // "pid (name) state ppid …": the name may hold anything, so fields are read after its end;
    // the start time is the 22nd field, the 20th after the name.
    const char* field = std::strrchr(stat, ')');
    for (int skipped = 0; field && skipped < 20; ++skipped) {
        field = std::strchr(field + 1, ' ');
    }
    return field ? std::strtoull(field + 1, nullptr, 10) : 0;
}

unsigned long long StartedAt(pid_t pid) {
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%d/stat", int(pid));
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return 0;
    }
    char stat[512];
    const ssize_t got = ::read(fd, stat, sizeof stat - 1);
    ::close(fd);
    if (got <= 0) {
        return 0;
    }
    stat[got] = '\0';
    return StartedAt(stat);
}

// The processes, zombies aside, whose environment holds the mark, and (group > 0) those in
// that process group; Linux only, elsewhere the group alone is known. Only this user's
// processes can be read, which is all a converter of this user's can have started. One that
// started before the converter (born) is none of its own: its environment, the costly part
// of the search, is not read.
std::vector<pid_t> MarkedProcesses(const std::string& mark, pid_t group,
                                   unsigned long long born = 0) {
    std::vector<pid_t> found;
#ifdef __linux__
    DIR* proc = ::opendir("/proc");
    if (!proc) {
        return found;
    }
    const std::string entry_text = '\0' + mark + '\0';
    std::string environment(64 * 1024, '\0');
    while (const dirent* entry = ::readdir(proc)) {
        if (entry->d_name[0] < '1' || entry->d_name[0] > '9') {
            continue;
        }
        char path[300];
        std::snprintf(path, sizeof path, "/proc/%s/stat", entry->d_name);
        int fd = ::open(path, O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            continue;
        }
        char stat[512];
        const ssize_t got = ::read(fd, stat, sizeof stat - 1);
        ::close(fd);
        if (got <= 0) {
            continue;
        }
        stat[got] = '\0';
        // "pid (name) state ppid pgrp ...": the name may hold anything, so read after its end.
        const char* after = std::strrchr(stat, ')');
        char state = 0;
        int ppid = 0;
        int pgrp = 0;
        if (!after || std::sscanf(after + 1, " %c %d %d", &state, &ppid, &pgrp) != 3 ||
            state == 'Z' || state == 'X') {
            continue;
        }
        const pid_t pid = pid_t(std::atoi(entry->d_name));
        if (group > 0 && pgrp == group) {
            found.push_back(pid);
            continue;
        }
        if (born > 0 && StartedAt(stat) < born) {
            continue;
        }
        std::snprintf(path, sizeof path, "/proc/%s/environ", entry->d_name);
        fd = ::open(path, O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            continue;
        }
        environment[0] = '\0';  // so that the first entry is found like the others
        std::size_t length = 1;
        ssize_t part = 0;
        while (length < environment.size() &&
               (part = ::read(fd, environment.data() + length, environment.size() - length)) > 0) {
            length += std::size_t(part);
        }
        ::close(fd);
        if (std::string_view(environment.data(), length).find(entry_text) !=
            std::string_view::npos) {
            found.push_back(pid);
        }
    }
    ::closedir(proc);
#else
    (void)mark;
    if (group > 0 && ::killpg(group, 0) == 0) {
        found.push_back(group);
    }
#endif
    return found;
}

void KillMarked(const std::string& mark, unsigned long long born) {
    // What is found is killed, and the search repeated, so that a child forked meanwhile is
    // found the next time; a few rounds end any that does not fork without end.
    for (int round = 0; round < 4 && !mark.empty(); ++round) {
        const std::vector<pid_t> left = MarkedProcesses(mark, 0, born);
        if (left.empty()) {
            return;
        }
        for (const pid_t pid : left) {
            ::kill(pid, SIGKILL);
        }
    }
}

}  // namespace

struct PipeProcess::Handles {
    pid_t pid = -1;
    int output = -1;  // read end of the converter's standard output and error
    int input = -1;   // write end of its standard input, kept open and never written
    std::optional<ConverterExit> exit;
    std::string mark;  // the entry in the environment of everything the converter started
    unsigned long long born = 0;  // when the converter started (StartedAt)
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
    Forget(h.pid);
    CloseFd(h.output);
    CloseFd(h.input);
}

bool PipeProcess::Start(const ConverterCommand& command) {
    Handles& h = *handles_;
    int out_pipe[2];
    int in_pipe[2];
    int exec_pipe[2];  // carries the child's errno when its exec fails; closed by a good one
    if (::pipe2(out_pipe, O_CLOEXEC) != 0) {
        return false;
    }
    if (::pipe2(in_pipe, O_CLOEXEC) != 0) {
        CloseFds({out_pipe[0], out_pipe[1]});
        return false;
    }
    if (::pipe2(exec_pipe, O_CLOEXEC) != 0) {
        CloseFds({out_pipe[0], out_pipe[1], in_pipe[0], in_pipe[1]});
        return false;
    }
    ::fcntl(out_pipe[0], F_SETFL, ::fcntl(out_pipe[0], F_GETFL) | O_NONBLOCK);

    // Everything the child needs is made before it is started: it may only make system calls.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(command.program.c_str()));
    for (const std::string& argument : command.arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    const pid_t parent = ::getpid();
    std::string mark = NewMark(parent);
    std::vector<char*> envp = MarkedEnvironment(mark);

    // vfork, not fork: a fork copies the page tables of this whole program (Qt's with it) and
    // then takes a fault for every page either side writes first, for each converter start,
    // which was a fifth of the window's own CPU in a wide queue.
    sigset_t all_signals;
    sigset_t signals_before;
    sigfillset(&all_signals);
    ::pthread_sigmask(SIG_SETMASK, &all_signals, &signals_before);
    const pid_t pid = ::vfork();
    if (pid == 0) {
        RunChild(command, argv.data(), envp.data(), parent, in_pipe[0], out_pipe[1], exec_pipe[1]);
    }
    ::pthread_sigmask(SIG_SETMASK, &signals_before, nullptr);
    CloseFds({out_pipe[1], in_pipe[0], exec_pipe[1]});
    if (pid < 0) {
        CloseFds({out_pipe[0], in_pipe[1], exec_pipe[0]});
        return false;
    }
    ::setpgid(pid, pid);  // also here, so that Terminate reaches the group at once
    int exec_error = 0;
    ssize_t got = -1;
    do {
        got = ::read(exec_pipe[0], &exec_error, sizeof exec_error);
    } while (got < 0 && errno == EINTR);
    ::close(exec_pipe[0]);
    if (got > 0) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        CloseFds({out_pipe[0], in_pipe[1]});
        return false;
    }
    CloseFd(h.output);
    CloseFd(h.input);
    Forget(h.pid);
    h = Handles{};
    h.pid = pid;
    h.output = out_pipe[0];
    h.input = in_pipe[1];
    h.mark = std::move(mark);
    h.born = StartedAt(pid);
    Remember(pid);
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
        h.exit = ConverterExit{0, 0, true};  // no status to be had: it is gone
    } else if (WIFSIGNALED(status)) {
        h.exit = ConverterExit{0, WTERMSIG(status)};
    } else {
        h.exit = ConverterExit{WEXITSTATUS(status), 0};
    }
    Forget(h.pid);  // once reaped, its id may name another process's group later
    return h.exit;
}

bool PipeProcess::Lingering() {
    Handles& h = *handles_;
    if (h.pid <= 0 || !Exit()) {
        return false;
    }
    if (h.output >= 0) {
        // Until every writer has closed it, the pipe does not hang up.
        pollfd entry{h.output, POLLIN, 0};
        if (::poll(&entry, 1, 0) >= 0 && !(entry.revents & (POLLHUP | POLLERR | POLLNVAL))) {
            return true;
        }
    }
    // A zombie left to a parent that never reaps it writes nothing.
    return ::killpg(h.pid, 0) == 0 ? !MarkedProcesses(h.mark, h.pid, h.born).empty()
                                   : !MarkedProcesses(h.mark, 0, h.born).empty();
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
    KillMarked(h.mark, h.born);
}

namespace {

bool SignalAll(pid_t group, const std::string& mark, unsigned long long born, int signal) {
    bool reached = ::killpg(group, signal) == 0;
    for (const pid_t pid : MarkedProcesses(mark, 0, born)) {
        reached = ::kill(pid, signal) == 0 || reached;
    }
    return reached;
}

}  // namespace

bool PipeProcess::Suspend() {
    Handles& h = *handles_;
    return h.pid > 0 && SignalAll(h.pid, h.mark, h.born, SIGSTOP);
}

bool PipeProcess::Resume() {
    Handles& h = *handles_;
    return h.pid > 0 && SignalAll(h.pid, h.mark, h.born, SIGCONT);
}

}  // namespace job
