// A stand-in for the converter, laid out as "Quarvel.dll" by the end-to-end tests. It takes
// the converter's command line (-y -i INPUT [-vcodec libxvid] OUTPUT) and follows the script
// named by QUARVEL_FAKE_SCRIPT, one command a line:
//   print TEXT     writes TEXT (escapes: \r \n \t \\ \xHH) to standard output, unbuffered
//   error TEXT     the same on standard error
//   sleep MS       waits
//   output N       writes N bytes to OUTPUT
//   args           prints each argument on a line of its own
//   pid FILE       writes the process id to FILE
//   exit CODE      ends with CODE
// Without a script it writes a 10-byte output and exits with 0.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#ifdef _WIN32
#include <process.h>
#define getpid _getpid
#else
#include <unistd.h>
#endif

namespace {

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
        } else if (code == 'x' && i + 2 < text.size() + 1) {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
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

}  // namespace

int main(int argc, char* argv[]) {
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
        } else if (command == "pid") {
            std::ofstream(rest) << getpid();
        } else if (command == "exit") {
            return std::stoi(rest);
        }
    }
    return 0;
}
