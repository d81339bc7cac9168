// A stand-in for the converter, laid out as "Quarvel.dll" by the tests. It takes the
// converter's command line (-y -i INPUT [-vcodec libxvid] OUTPUT) and follows the script
// named by QUARVEL_FAKE_SCRIPT, or the one beside its input as INPUT.script, one command a
// line:
//   print TEXT     writes TEXT (escapes: \r \n \t \\ \xHH \uHHHH) to standard output, unbuffered
//   error TEXT     the same on standard error
//   sleep MS       waits
//   output N       writes N bytes to OUTPUT
//   junk N         writes N bytes to OUTPUT that it does not open as media when asked later
//   args           prints each argument on a line of its own
//   cmdline        prints the command-line text it was created with (Windows only)
//   oem TEXT       writes TEXT in the system's OEM code page (Windows; elsewhere as it is)
//   pid FILE       writes the process id to FILE
//   waitfor FILE   waits until FILE exists (at most 30 s)
//   child MS FILE  starts a copy of itself that holds the output pipe open, writes its process
//                  id to FILE.pid, waits MS and then writes FILE; a child that is ended with its
//                  parent never writes FILE
//   escape MS FILE the same, but the copy leaves the converter's session (setsid) and pipe
//                  first, as a daemon does (Windows: tries to leave its job object)
//   flood N        writes N bytes of progress lines as fast as the pipe takes them
//   line N         writes N bytes without a line break, as fast as the pipe takes them
//   tiny N         writes N bytes of two-byte lines ("x" and a line feed), as fast as it can
//   exit CODE      ends with CODE
// Without a script it writes a 10-byte output and exits with 0.
// Laid out as the probe too ("QuarvelProbe.dll"), it answers as ffprobe does when asked what
// an input holds (-v quiet -of json … -i INPUT): it follows INPUT.probe.script if there is
// one, else prints INPUT.listing if there is one, else the JSON listing of a small Xvid AVI
// with sound, and exits with 0; a file of junk, or one that is gone, it says in JSON it cannot
// read, and exits with 1. Where the input has a file INPUT.listing.wait, it writes its
// process id there and waits 30 s before it lists. Arguments, paths and the script's name are
// Unicode on every platform, as a real converter's are.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <process.h>
#include <windows.h>
#define getpid _getpid
#else
#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>
extern char** environ;
#endif

namespace {

void AppendUtf8(std::string& out, unsigned code) {
    if (code < 0x80) {
        out += char(code);
    } else if (code < 0x800) {
        out += char(0xC0 | (code >> 6));
        out += char(0x80 | (code & 0x3F));
    } else {
        out += char(0xE0 | (code >> 12));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    }
}

std::string Unescape(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const char code = text[++i];
        if (code == 'r') {
            out += '\r';
        } else if (code == 'n') {
            out += '\n';
        } else if (code == 't') {
            out += '\t';
        } else if (code == 'x') {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else if (code == 'u') {
            AppendUtf8(out, unsigned(std::stoi(text.substr(i + 1, 4), nullptr, 16)));
            i += 4;
        } else {
            out += code;
        }
    }
    return out;
}

void Write(std::FILE* stream, const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fflush(stream);
}

// Writes count bytes made of unit, in pieces of a few kilobytes.
void Pour(const std::string& unit, std::size_t count) {
    std::string block;
    while (block.size() < 8192) {
        block += unit;
    }
    while (count > 0) {
        const std::size_t n = count < block.size() ? count : block.size();
        std::fwrite(block.data(), 1, n, stdout);
        count -= n;
    }
    std::fflush(stdout);
}

#ifdef _WIN32
std::string Utf8(const wchar_t* text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string utf8(std::size_t(size > 0 ? size - 1 : 0), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), size, nullptr, nullptr);
    return utf8;
}

std::wstring Wide(const std::string& utf8) {
    const int size = MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, nullptr, 0);
    std::wstring wide(std::size_t(size > 0 ? size - 1 : 0), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, wide.data(), size);
    return wide;
}

std::string ToOem(const std::string& utf8) {
    const std::wstring wide = Wide(utf8);
    const int size =
        WideCharToMultiByte(CP_OEMCP, 0, wide.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string oem(std::size_t(size > 0 ? size - 1 : 0), '\0');
    WideCharToMultiByte(CP_OEMCP, 0, wide.c_str(), -1, oem.data(), size, nullptr, nullptr);
    return oem;
}
#else
std::string ToOem(const std::string& utf8) {
    return utf8;
}
#endif

std::filesystem::path PathOf(const std::string& utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

// The arguments as UTF-8; on Windows from the command-line text, as the real converter reads it.
std::vector<std::string> Arguments(int argc, char* argv[]) {
#ifdef _WIN32
    (void)argc;
    (void)argv;
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 0; i < count; ++i) {
        arguments.push_back(Utf8(wide[i]));
    }
    LocalFree(wide);
    return arguments;
#else
    return std::vector<std::string>(argv, argv + argc);
#endif
}

std::string ScriptPath() {
#ifdef _WIN32
    wchar_t path[32768];
    const DWORD size = GetEnvironmentVariableW(L"QUARVEL_FAKE_SCRIPT", path, 32768);
    return size > 0 && size < 32768 ? Utf8(path) : std::string();
#else
    const char* path = std::getenv("QUARVEL_FAKE_SCRIPT");
    return path ? path : "";
#endif
}

std::string SelfPath([[maybe_unused]] const std::string& argv0) {
#ifdef _WIN32
    wchar_t path[32768];
    GetModuleFileNameW(nullptr, path, 32768);
    return Utf8(path);
#else
    return argv0;
#endif
}

void StartChild(const std::string& self, const std::string& ms, const std::string& file,
                bool escape = false) {
    const char* mode = escape ? "--escape" : "--child";
#ifdef _WIN32
    std::wstring line =
        L"\"" + Wide(self) + L"\" " + Wide(mode) + L" " + Wide(ms) + L" \"" + Wide(file) + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    const DWORD flags = escape ? DETACHED_PROCESS | CREATE_BREAKAWAY_FROM_JOB : 0;
    bool started = CreateProcessW(nullptr, line.data(), nullptr, nullptr, !escape, flags, nullptr,
                                  nullptr, &startup, &info);
    if (!started && escape) {  // the job object lets nothing leave it
        started = CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, DETACHED_PROCESS,
                                 nullptr, nullptr, &startup, &info);
    }
    if (started) {
        CloseHandle(info.hThread);
        CloseHandle(info.hProcess);
    }
#else
    const char* argv[] = {self.c_str(), mode, ms.c_str(), file.c_str(), nullptr};
    pid_t pid = 0;
    posix_spawn(&pid, self.c_str(), nullptr, nullptr, const_cast<char**>(argv), environ);
#endif
}

}  // namespace

std::string DefaultListing() {
    return R"({
    "streams": [
        {"index": 0, "codec_name": "mpeg4", "profile": "Simple Profile", "codec_type": "video",
         "width": 176, "height": 144, "sample_aspect_ratio": "1:1", "pix_fmt": "yuv420p",
         "r_frame_rate": "25/1", "avg_frame_rate": "25/1",
         "disposition": {"default": 0, "attached_pic": 0}},
        {"index": 1, "codec_name": "mp3", "codec_type": "audio", "sample_rate": "44100",
         "channels": 1, "disposition": {"default": 0, "attached_pic": 0}}
    ],
    "chapters": [],
    "format": {"format_name": "avi", "start_time": "0.000000", "duration": "2.000000"}
}
)";
}

constexpr const char* kCannotRead =
    R"({"error": {"code": -1094995529, "string": "Invalid data found when processing input"}})"
    "\n";

// Asked as the probe: the input follows the last "-i".
std::string ProbedInput(const std::vector<std::string>& args) {
    if (args.size() < 5 || args[1] != "-v" || args[2] != "quiet" || args[3] != "-of" ||
        args[4] != "json" || args[args.size() - 2] != "-i") {
        return {};
    }
    return args.back();
}

int main(int argc, char* argv[]) {
#ifdef _WIN32
    // What a script prints is passed on byte for byte, line breaks included.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
#endif
    const std::vector<std::string> args = Arguments(argc, argv);
    if (args.size() == 4 && args[1] == "--escape") {
#ifndef _WIN32
        ::setsid();
        const int nowhere = ::open("/dev/null", O_RDWR);
        for (int fd : {0, 1, 2}) {
            ::dup2(nowhere, fd);
        }
#endif
        std::ofstream(PathOf(args[3] + ".pid")) << getpid();
        std::this_thread::sleep_for(std::chrono::milliseconds(std::stoi(args[2])));
        std::ofstream(PathOf(args[3])) << "still running";
        return 0;
    }
    if (args.size() == 4 && args[1] == "--child") {
        std::ofstream(PathOf(args[3] + ".pid")) << getpid();
        std::this_thread::sleep_for(std::chrono::milliseconds(std::stoi(args[2])));
        std::ofstream(PathOf(args[3])) << "still running";
        return 0;
    }
    const std::string probed_input = ProbedInput(args);
    const bool probe = !probed_input.empty();
    std::string script_path = ScriptPath();
    if (probe) {
        const std::string& input = probed_input;
        if (const std::string wait = input + ".listing.wait";
            std::filesystem::exists(PathOf(wait))) {
            std::ofstream(PathOf(wait)) << getpid();
            std::this_thread::sleep_for(std::chrono::seconds(30));
        }
        std::error_code error;
        script_path = input + ".probe.script";
        std::ifstream probed(PathOf(input), std::ios::binary);
        if (!probed || probed.peek() == 'j') {
            Write(stdout, kCannotRead);
            return 1;
        }
        if (!std::filesystem::exists(PathOf(script_path), error)) {
            std::ifstream listing(PathOf(input + ".listing"), std::ios::binary);
            const std::string text = listing ? std::string(std::istreambuf_iterator<char>(listing),
                                                           std::istreambuf_iterator<char>())
                                             : DefaultListing();
            Write(stdout, text);
            return 0;
        }
    }
    const std::filesystem::path output = PathOf(args.size() > 1 && !probe ? args.back() : "");
    for (std::size_t i = 1; i + 1 < args.size() && !probe; ++i) {
        std::error_code error;
        if (args[i] == "-i" && std::filesystem::exists(PathOf(args[i + 1] + ".script"), error)) {
            script_path = args[i + 1] + ".script";
        }
    }
    if (script_path.empty()) {
        std::ofstream(output, std::ios::binary) << "0123456789";
        return 0;
    }
    std::ifstream script(PathOf(script_path));
    std::string line;
    while (std::getline(script, line)) {
        const auto space = line.find(' ');
        const std::string command = line.substr(0, space);
        const std::string rest = space == std::string::npos ? "" : line.substr(space + 1);
        if (command == "print") {
            Write(stdout, Unescape(rest));
        } else if (command == "error") {
            Write(stderr, Unescape(rest));
        } else if (command == "sleep") {
            std::this_thread::sleep_for(std::chrono::milliseconds(std::stoi(rest)));
        } else if (command == "output") {
            std::ofstream(output, std::ios::binary) << std::string(std::stoul(rest), 'v');
        } else if (command == "junk") {
            std::ofstream(output, std::ios::binary) << std::string(std::stoul(rest), 'j');
        } else if (command == "args") {
            for (std::size_t i = 1; i < args.size(); ++i) {
                Write(stdout, args[i] + "\n");
            }
        } else if (command == "cmdline") {
#ifdef _WIN32
            Write(stdout, Utf8(GetCommandLineW()) + "\n");
#endif
        } else if (command == "oem") {
            Write(stdout, ToOem(Unescape(rest)));
        } else if (command == "waitfor") {
            for (int waited = 0; waited < 3000 && !std::filesystem::exists(PathOf(rest));
                 ++waited) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        } else if (command == "pid") {
            std::ofstream(PathOf(rest)) << getpid();
        } else if (command == "child") {
            const auto split = rest.find(' ');
            StartChild(SelfPath(args[0]), rest.substr(0, split), rest.substr(split + 1));
        } else if (command == "escape") {
            const auto split = rest.find(' ');
            StartChild(SelfPath(args[0]), rest.substr(0, split), rest.substr(split + 1), true);
        } else if (command == "flood") {
            Pour("frame= 1234 fps=250 q=2.0 size=  1024kB time=00:01:02.50 speed=10x\r",
                 std::stoul(rest));
        } else if (command == "line") {
            Pour("x", std::stoul(rest));
        } else if (command == "tiny") {
            Pour("x\n", std::stoul(rest));
        } else if (command == "exit") {
            return std::stoi(rest);
        }
    }
    return 0;
}
