// The converter's process through the platform's own pipe, with the fake converter program:
// one pipe for both streams, exit codes, a converter that waits on a full pipe, and Terminate
// reaching everything the converter started.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <thread>

#include "TempFolder.h"
#include "process/PipeProcess.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// The fake converter, by a path this platform understands (Wine maps the Linux root as Z:).
std::string FakeConverter() {
    std::string path = FAKE_CONVERTER_PATH;
#ifdef _WIN32
    if (!path.empty() && path.front() == '/') {
        for (char& c : path) {
            c = c == '/' ? '\\' : c;
        }
        path = "Z:" + path;
    }
#endif
    return path;
}

void SetScript(const std::string& path) {
#ifdef _WIN32
    _putenv_s("QUARVEL_FAKE_SCRIPT", path.c_str());
#else
    setenv("QUARVEL_FAKE_SCRIPT", path.c_str(), 1);
#endif
}

// A folder holding the fake converter as "Quarvel.dll", and the script it follows.
struct ConverterFolder {
    TempFolder folder;

    ConverterFolder() {
        std::filesystem::copy_file(job::PathFromUtf8(FakeConverter()),
                                   job::PathFromUtf8(folder.Folder() + "Quarvel.dll"));
    }
    ~ConverterFolder() { SetScript(""); }

    job::ConverterCommand Command(const std::string& output = "out.mp4") const {
        return job::MakeConverterCommand(folder.Folder(), folder.Folder() + "in.avi",
                                         folder.Folder() + output, job::Direction::XvidToVideo);
    }
    void Script(const std::string& lines) const {
        std::ofstream(job::PathFromUtf8(folder.Folder() + "script.txt")) << lines;
        SetScript(folder.Folder() + "script.txt");
    }
    std::string Path(const std::string& name) const { return folder.Folder() + name; }
};

// Reads as the window's poll does until the converter has ended and nothing is waiting.
std::string ReadToEnd(job::ConverterProcess& process, std::chrono::milliseconds limit = 20s) {
    std::string text;
    const auto deadline = Clock::now() + limit;
    while (Clock::now() < deadline) {
        const bool waiting = process.BytesWaiting() > 0;
        if (waiting) {
            text += process.Read(1024);
        } else if (!process.IsRunning() && process.BytesWaiting() == 0) {
            break;
        } else {
            std::this_thread::sleep_for(5ms);
        }
    }
    return text;
}

bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
    const auto deadline = Clock::now() + limit;
    while (!condition()) {
        if (Clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

TEST(PipeProcess, BothStreamsComeThroughOnePipeAndTheExitCodeIsKept) {
    ConverterFolder converter;
    converter.Script("print out\\n\nerror err\\n\nprint again\\n\nexit 3\n");
    job::PipeProcess process;
    ASSERT_TRUE(process.Start(converter.Command()));
    EXPECT_EQ(ReadToEnd(process), "out\nerr\nagain\n");
    ASSERT_TRUE(process.Exit());
    EXPECT_EQ(process.Exit()->code, 3);
    EXPECT_EQ(process.Exit()->signal, 0);
    EXPECT_FALSE(process.Exit()->Succeeded());
}

// Windows creates the converter from the command-line text, elsewhere it gets the arguments.
TEST(PipeProcess, TheConverterGetsItsArgumentsOrItsCommandLineExactly) {
    ConverterFolder converter;
    const job::ConverterCommand command = converter.Command("вывод 出力.mp4");
#ifdef _WIN32
    converter.Script("cmdline\n");
    const std::string expected = command.command_line + "\n";
#else
    converter.Script("args\n");
    std::string expected;
    for (const std::string& argument : command.arguments) {
        expected += argument + "\n";
    }
#endif
    job::PipeProcess process;
    ASSERT_TRUE(process.Start(command));
    EXPECT_EQ(ReadToEnd(process), expected);
    EXPECT_TRUE(process.Exit()->Succeeded());
}

TEST(PipeProcess, WhatIsNotReadStaysInThePipeAndTheConverterWaits) {
    ConverterFolder converter;
    converter.Script("flood 50000000\nexit 0\n");
    job::PipeProcess process;
    ASSERT_TRUE(process.Start(converter.Command()));
    ASSERT_TRUE(WaitFor([&] { return process.BytesWaiting() > 0; }, 10s));
    std::this_thread::sleep_for(500ms);
    // Nothing reads the pipe: the converter waits for it, and the pipe holds only its own fill.
    EXPECT_TRUE(process.IsRunning());
    EXPECT_LE(process.BytesWaiting(), 1u << 20);
    const std::string chunk = process.Read(1024);
    EXPECT_EQ(chunk.size(), 1024u);
    EXPECT_EQ(chunk.substr(0, 6), "frame=");
    process.Terminate();
    EXPECT_TRUE(WaitFor([&] { return !process.IsRunning(); }, 5s));
}

// Terminate, or destroying the object while the converter runs, ends the converter and
// everything it started.
TEST(PipeProcess, TerminateAndDestructionEndEverythingTheConverterStarted) {
    for (const bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "terminated");
        ConverterFolder converter;
        const std::string survivor = converter.Path("survivor.txt");
        converter.Script("child 1500 " + survivor + "\nprint started\\n\nsleep 30000\n");
        auto process = std::make_unique<job::PipeProcess>();
        ASSERT_TRUE(process->Start(converter.Command()));
        ASSERT_TRUE(WaitFor([&] { return process->BytesWaiting() > 0; }, 10s));
        if (destroy) {
            process.reset();
        } else {
            process->Terminate();
            ASSERT_TRUE(WaitFor([&] { return !process->IsRunning(); }, 5s));
            EXPECT_FALSE(process->Exit()->Succeeded());
        }
        std::this_thread::sleep_for(2500ms);
        EXPECT_FALSE(job::EntryExists(survivor)) << "a child of the converter outlived it";
    }
}

TEST(PipeProcess, AProgramThatCannotRunDoesNotStart) {
    TempFolder folder;
    const std::string text_file = folder.Touch("Quarvel.dll", 20);
    job::ConverterCommand command =
        job::MakeConverterCommand(folder.Folder(), folder.Folder() + "in.avi",
                                  folder.Folder() + "out.mp4", job::Direction::XvidToVideo);
    job::PipeProcess not_a_program;
    EXPECT_FALSE(not_a_program.Start(command));
    EXPECT_EQ(not_a_program.BytesWaiting(), 0u);
    EXPECT_FALSE(not_a_program.Exit());  // never started: nothing ended either

    std::filesystem::remove(job::PathFromUtf8(text_file));
    job::PipeProcess missing;
    EXPECT_FALSE(missing.Start(command));
}

TEST(PipeProcess, AnExitCodeOf259IsAnEndNotStillActive) {
    ConverterFolder converter;
    converter.Script("exit 259\n");
    job::PipeProcess process;
    ASSERT_TRUE(process.Start(converter.Command()));
    ReadToEnd(process);
    ASSERT_TRUE(process.Exit());
#ifdef _WIN32
    EXPECT_EQ(process.Exit()->code, 259);
#else
    EXPECT_EQ(process.Exit()->code, 259 & 0xFF);  // exit statuses have eight bits here
#endif
}

TEST(ConverterExit, FailureLines) {
    EXPECT_EQ(job::FailureLine({1, 0}), "Conversion failed (exit code 1).");
    EXPECT_EQ(job::FailureLine({0, 9}), "Conversion failed (killed by signal 9).");
    EXPECT_EQ(job::FailureLine({0xC0000005LL, 0}), "Conversion failed (exit code 0xC0000005).");
    EXPECT_TRUE(job::ConverterExit{}.Succeeded());
}

}  // namespace

// After the converter has exited, what it started lingers while it holds the pipe open, and
// no longer once it has ended.
TEST(PipeProcess, WhatTheConverterStartedLingersUntilItEnds) {
    ConverterFolder converter;
    const std::string marker = converter.Path("child done.txt");
    const std::string go = converter.Path("go.txt");
    // The converter ends when told to, so that it is surely still running when first asked.
    converter.Script("child 3000 " + marker + "\nprint parent done\\n\nwaitfor " + go + "\n");
    job::PipeProcess process;
    ASSERT_TRUE(process.Start(converter.Command()));
    EXPECT_FALSE(process.Lingering());  // still running: not asked yet
    std::ofstream(job::PathFromUtf8(go)) << "go";
    ASSERT_TRUE(WaitFor([&] { return !process.IsRunning(); }, 10s));
    EXPECT_TRUE(process.Exit()->Succeeded());
    EXPECT_TRUE(process.Lingering());
    EXPECT_FALSE(job::EntryExists(marker));
    // Asked as the job asks it, once nothing is waiting (on Windows a pipe holding unread
    // bytes does not break).
    ASSERT_TRUE(WaitFor(
        [&] {
            while (process.BytesWaiting() > 0) {
                process.Read(1024);
            }
            return !process.Lingering();
        },
        10s));
    EXPECT_TRUE(job::EntryExists(marker));
}

// Suspended, the converter and what it started, also a child that left its session, do
// nothing until they are resumed; then they go on and end as they would have.
TEST(PipeProcess, SuspendStopsEverythingTheConverterStartedUntilResumed) {
    for (const std::string how : {"child", "escape"}) {
        SCOPED_TRACE(how);
        ConverterFolder converter;
        const std::string marker = converter.Path("child done.txt");
        const std::string parent = converter.Path("parent done.txt");
        converter.Script(how + " 600 " + marker + "\nprint started\\n\nsleep 600\noutput 1\n" +
                         "waitfor " + parent + "\n");
        job::PipeProcess process;
        ASSERT_TRUE(process.Start(converter.Command()));
        ASSERT_TRUE(WaitFor([&] { return process.BytesWaiting() > 0; }, 10s));
        ASSERT_TRUE(process.Suspend());
        std::this_thread::sleep_for(1500ms);
        EXPECT_FALSE(job::EntryExists(marker)) << "the child went on while suspended";
        EXPECT_TRUE(process.IsRunning());
        ASSERT_TRUE(process.Resume());
        EXPECT_TRUE(WaitFor([&] { return job::EntryExists(marker); }, 10s));
        std::ofstream(job::PathFromUtf8(parent)) << "go";
        EXPECT_TRUE(WaitFor([&] { return !process.IsRunning(); }, 10s));
        EXPECT_TRUE(process.Exit()->Succeeded());
    }
}
