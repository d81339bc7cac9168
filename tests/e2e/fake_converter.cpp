// A stand-in for the converter, laid out as "Quarvel.dll" by the tests. It takes the
// converter's command line (-y -i INPUT [-vcodec libxvid] OUTPUT) and follows the script
// named by QUARVEL_FAKE_SCRIPT, one command a line:
//   print TEXT     writes TEXT (escapes: \r \n \t \\ \xHH \uHHHH) to standard output, unbuffered
//   error TEXT     the same on standard error
//   sleep MS       waits
//   output N       writes N bytes to OUTPUT
//   args           prints each argument on a line of its own
//   cmdline        prints the command-line text it was created with (Windows only)
//   pid FILE       writes the process id to FILE
//   child MS FILE  starts a copy of itself that holds the output pipe open, waits MS and then
//                  writes FILE; a child that is ended with its parent never writes it
//   flood N        writes N bytes of progress lines as fast as the pipe takes them
//   line N         writes N bytes without a line break, as fast as the pipe takes them
//   exit CODE      ends with CODE
// Without a script it writes a 10-byte output and exits with 0.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <process.h>
#include <windows.h>
#define getpid _getpid
#else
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

void StartChild(const char* self, const std::string& ms, const std::string& file) {
#ifdef _WIN32
    std::wstring line = L"\"" + std::wstring(self, self + std::strlen(self)) + L"\" --child " +
                        std::wstring(ms.begin(), ms.end()) + L" \"" +
                        std::wstring(file.begin(), file.end()) + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    if (CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                       &info)) {
        CloseHandle(info.hThread);
        CloseHandle(info.hProcess);
    }
#else
    const char* argv[] = {self, "--child", ms.c_str(), file.c_str(), nullptr};
    pid_t pid = 0;
    posix_spawn(&pid, self, nullptr, nullptr, const_cast<char**>(argv), environ);
#endif
}

std::string SelfPath([[maybe_unused]] const char* argv0) {
#ifdef _WIN32
    wchar_t path[MAX_PATH];
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::string narrow;
    for (const wchar_t* c = path; *c; ++c) {
        narrow += char(*c);  // the tests keep this program's path ASCII
    }
    return narrow;
#else
    return argv0;
#endif
}

}  // namespace

int main(int argc, char* argv[]) {
#ifdef _WIN32
    // What a script prints is passed on byte for byte, line breaks included.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
#endif
    if (argc == 4 && std::string(argv[1]) == "--child") {
        std::this_thread::sleep_for(std::chrono::milliseconds(std::stoi(argv[2])));
        std::ofstream(argv[3]) << "still running";
        return 0;
    }
    const std::string output = argc > 1 ? argv[argc - 1] : "";
    const char* script_path = std::getenv("QUARVEL_FAKE_SCRIPT");
    if (!script_path || !*script_path) {
        std::ofstream(output, std::ios::binary) << "0123456789";
        return 0;
    }
    std::ifstream script(script_path);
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
        } else if (command == "args") {
            for (int i = 1; i < argc; ++i) {
                Write(stdout, std::string(argv[i]) + "\n");
            }
        } else if (command == "cmdline") {
#ifdef _WIN32
            const wchar_t* text = GetCommandLineW();
            const int size =
                WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
            std::string utf8(std::size_t(size > 0 ? size - 1 : 0), '\0');
            WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), size, nullptr, nullptr);
            Write(stdout, utf8 + "\n");
#endif
        } else if (command == "pid") {
            std::ofstream(rest) << getpid();
        } else if (command == "child") {
            const auto split = rest.find(' ');
            StartChild(SelfPath(argv[0]).c_str(), rest.substr(0, split), rest.substr(split + 1));
        } else if (command == "flood") {
            Pour("frame= 1234 fps=250 q=2.0 size=  1024kB time=00:01:02.50 speed=10x\r",
                 std::stoul(rest));
        } else if (command == "line") {
            Pour("x", std::stoul(rest));
        } else if (command == "exit") {
            return std::stoi(rest);
        }
    }
    return 0;
}
