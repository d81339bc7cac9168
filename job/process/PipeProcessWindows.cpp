/*
 * Runs a converter as a windowless child process whose output and errors share one pipe, read by
 * polling so that the caller never blocks. Start puts new handles in place only once the process
 * runs, so a failed start leaves the earlier ones as they were. Exit learns the end and remembers
 * it, BytesWaiting and Read empty the pipe before or after that, and Lingering tells whether
 * something the converter started is still there. Terminate, Suspend and Resume act on the job
 * object's processes, or on the converter alone when there is no job.
 */
#include <windows.h>
// After windows.h, which it needs.
#include <tlhelp32.h>

#include <algorithm>
#include <vector>

#include "process/PipeProcess.h"

namespace job {

namespace {

void CloseIfOpen(HANDLE& handle) {
    if (handle) {
        CloseHandle(handle);
        handle = nullptr;
    }
}

std::wstring Widen(const std::string& text) {
    // MultiByteToWideChar treats a length of zero as an error, so empty text never reaches it.
    if (text.empty()) {
        return {};
    }
    // The first call only counts and the second converts. The length is explicit, so no terminator
    // is counted: the three UTF-8 bytes of "é1" give a size of 2.
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0);
    std::wstring wide(std::size_t(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), wide.data(), size);
    return wide;
}

// A pipe whose child end alone is inheritable, so that no other child of this program holds
// it open.
bool CreateChildPipe(HANDLE& read_end, HANDLE& write_end, bool child_reads) {
    SECURITY_ATTRIBUTES security{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    if (!CreatePipe(&read_end, &write_end, &security, 0)) {
        return false;
    }
    // CreatePipe made both ends inheritable. A child that also inherited this program's end of its
    // input would hold that pipe open itself and never see it close.
    SetHandleInformation(child_reads ? write_end : read_end, HANDLE_FLAG_INHERIT, 0);
    return true;
}

}  // namespace

struct PipeProcess::Handles {
    HANDLE process = nullptr;
    HANDLE job = nullptr;     // holds the converter and all it starts; kills them when closed
    HANDLE output = nullptr;  // read end of the converter's standard output and error
    HANDLE input = nullptr;   // write end of its standard input, kept open and never written
    std::optional<ConverterExit> exit;

    void Close() {
        CloseIfOpen(process);
        CloseIfOpen(job);
        CloseIfOpen(output);
        CloseIfOpen(input);
    }
};

PipeProcess::PipeProcess() : handles_(std::make_unique<Handles>()) {}

PipeProcess::~PipeProcess() {
    // Without a job, closing the handles would leave a running converter alive, so it is ended
    // first.
    if (handles_->process && !Exit()) {
        Terminate();
    }
    handles_->Close();
}

bool PipeProcess::Start(const ConverterCommand& command) {
    HANDLE out_read = nullptr, out_write = nullptr, in_read = nullptr, in_write = nullptr;
    if (!CreateChildPipe(out_read, out_write, false)) {
        return false;
    }
    if (!CreateChildPipe(in_read, in_write, true)) {
        CloseHandle(out_read);
        CloseHandle(out_write);
        return false;
    }

    HANDLE job = CreateJobObjectW(nullptr, nullptr);
    if (job) {
        JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
        limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
        SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof limits);
    }

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES | STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_HIDE;
    startup.hStdInput = in_read;
    startup.hStdOutput = out_write;
    startup.hStdError = out_write;

    // Created suspended so that it is in the job before it can start anything of its own.
    std::wstring command_line = Widen(command.command_line);
    PROCESS_INFORMATION info{};
    // CreateProcessW may write into the command line, so it gets the string's own buffer.
    // Inheritance is on because the child needs its pipe ends.
    const BOOL started =
        CreateProcessW(nullptr, command_line.data(), nullptr, nullptr, TRUE,
                       CREATE_NO_WINDOW | CREATE_SUSPENDED, nullptr, nullptr, &startup, &info);
    // The child has its own copies by now. Were this write end kept, the output pipe would never
    // break and Lingering would stay true for good.
    CloseHandle(out_write);
    CloseHandle(in_read);
    if (!started) {
        CloseHandle(out_read);
        CloseHandle(in_write);
        CloseIfOpen(job);
        return false;
    }
    if (job && !AssignProcessToJobObject(job, info.hProcess)) {
        CloseIfOpen(job);  // then Terminate ends the converter alone
    }
    ResumeThread(info.hThread);
    CloseHandle(info.hThread);

    // Close leaves the remembered exit alone, so the whole struct is replaced as well; otherwise
    // Exit would go on reporting the previous run's result.
    handles_->Close();
    *handles_ = Handles{};
    handles_->process = info.hProcess;
    handles_->job = job;
    handles_->output = out_read;
    handles_->input = in_write;
    return true;
}

std::size_t PipeProcess::BytesWaiting() {
    DWORD waiting = 0;
    // A broken pipe gives 0 just as an empty one does; Lingering is what tells the two apart.
    if (!handles_->output ||
        !PeekNamedPipe(handles_->output, nullptr, 0, nullptr, &waiting, nullptr)) {
        return 0;
    }
    return waiting;
}

std::string PipeProcess::Read(std::size_t max_bytes) {
    // Only what is waiting, so that the read never blocks.
    const std::size_t waiting = BytesWaiting();
    // The smaller of the two: with 70000 bytes waiting and a limit of 4096, 4096 are read and the
    // rest stays for the next call.
    const DWORD wanted = DWORD(waiting < max_bytes ? waiting : max_bytes);
    std::string bytes(wanted, '\0');
    DWORD got = 0;
    if (wanted == 0 || !ReadFile(handles_->output, bytes.data(), wanted, &got, nullptr)) {
        got = 0;
    }
    bytes.resize(got);
    return bytes;
}

std::optional<ConverterExit> PipeProcess::Exit() {
    Handles& h = *handles_;
    // An empty result means either still running or never started.
    if (h.exit || !h.process) {
        return h.exit;
    }
    // A zero timeout only polls. The exit code alone would not do, since a running process reports
    // 259, which a finished one may also return.
    if (WaitForSingleObject(h.process, 0) == WAIT_TIMEOUT) {
        return std::nullopt;
    }
    DWORD code = 0;
    GetExitCodeProcess(h.process, &code);
    h.exit = ConverterExit{static_cast<long long>(code), 0};
    return h.exit;
}

bool PipeProcess::Lingering() {
    Handles& h = *handles_;
    if (!h.process || !Exit()) {
        return false;
    }
    // The pipe breaks once every writer has closed it.
    DWORD waiting = 0;
    // The peek succeeds even with no bytes waiting, as long as some process holds the write end.
    if (h.output && PeekNamedPipe(h.output, nullptr, 0, nullptr, &waiting, nullptr)) {
        return true;
    }
    // A descendant may have closed its output or sent it elsewhere, so a broken pipe is not
    // enough: the job's count of active processes decides.
    JOBOBJECT_BASIC_ACCOUNTING_INFORMATION accounting{};
    return h.job &&
           QueryInformationJobObject(h.job, JobObjectBasicAccountingInformation, &accounting,
                                     sizeof accounting, nullptr) &&
           accounting.ActiveProcesses > 0;
}

void PipeProcess::Terminate() {
    Handles& h = *handles_;
    if (!h.process) {
        return;
    }
    // Both calls return before the processes are fully gone, so Exit may still be empty just
    // afterwards; ConversionJob::Close polls it for that reason.
    if (!h.job || !TerminateJobObject(h.job, 1)) {
        TerminateProcess(h.process, 1);
    }
}

namespace {

// The processes of the job object; the converter alone where there is none.
std::vector<DWORD> JobProcesses(HANDLE job, HANDLE process) {
    std::vector<DWORD> ids;
    if (job) {
        constexpr DWORD kMost = 1024;
        std::vector<char> buffer(sizeof(JOBOBJECT_BASIC_PROCESS_ID_LIST) +
                                 kMost * sizeof(ULONG_PTR));
        auto* list = reinterpret_cast<JOBOBJECT_BASIC_PROCESS_ID_LIST*>(buffer.data());
        // The struct itself has room for one id, so the buffer holds 1025. When the query fails,
        // the converter alone is returned.
        if (QueryInformationJobObject(job, JobObjectBasicProcessIdList, list, DWORD(buffer.size()),
                                      nullptr)) {
            for (DWORD i = 0; i < list->NumberOfProcessIdsInList; ++i) {
                ids.push_back(DWORD(list->ProcessIdList[i]));
            }
            return ids;
        }
    }
    ids.push_back(GetProcessId(process));
    return ids;
}

// Suspends or resumes every thread of those processes; true when any was reached.
bool EachThread(const std::vector<DWORD>& processes, bool suspend) {
    // The snapshot holds the threads of the whole system, whatever process id is passed, hence the
    // filter by owner below.
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    if (snapshot == INVALID_HANDLE_VALUE) {
        return false;
    }
    bool reached = false;
    THREADENTRY32 entry{};
    // Thread32First fails unless the size is set beforehand.
    entry.dwSize = sizeof entry;
    for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry)) {
        if (std::find(processes.begin(), processes.end(), entry.th32OwnerProcessID) ==
            processes.end()) {
            continue;
        }
        const HANDLE thread = OpenThread(THREAD_SUSPEND_RESUME, FALSE, entry.th32ThreadID);
        // A thread may have ended since the snapshot was taken; it is passed over.
        if (!thread) {
            continue;
        }
        // Both calls return the previous suspend count, or DWORD(-1) on failure, so a 0 from a
        // running thread still counts as reached.
        const DWORD result = suspend ? SuspendThread(thread) : ResumeThread(thread);
        reached = result != DWORD(-1) || reached;
        CloseHandle(thread);
    }
    CloseHandle(snapshot);
    return reached;
}

}  // namespace

bool PipeProcess::Suspend() {
    Handles& h = *handles_;
    // Suspend counts add up: a thread suspended twice needs two resumes. ConversionJob::Pause
    // refuses a second pause while one is in force.
    return h.process && EachThread(JobProcesses(h.job, h.process), true);
}

bool PipeProcess::Resume() {
    Handles& h = *handles_;
    // The processes are listed afresh, not remembered from Suspend.
    return h.process && EachThread(JobProcesses(h.job, h.process), false);
}

}  // namespace job
