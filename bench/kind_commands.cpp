// Prints the converter's argument vector for every output kind and for Video to Xvid, one
// kind a line: name, tab, the arguments separated by tabs, with IN and OUT standing for the
// input and output paths. kinds_bench.py converts its clips with exactly these commands.
#include <cstdio>
#include <string>

#include "media/Kinds.h"
#include "process/ConverterContract.h"

namespace {

void Print(std::string_view name, const std::string& suffix, job::Direction direction) {
    const job::ConverterCommand command =
        job::MakeConverterCommand("/", "IN", "OUT" + suffix, direction);
    std::printf("%.*s", int(name.size()), name.data());
    for (const std::string& argument : command.arguments) {
        std::printf("\t%s", argument.c_str());
    }
    std::printf("\n");
}

}  // namespace

int main() {
    for (const job::KindRow& row : job::kKinds) {
        Print(row.name, std::string(row.suffix),
              row.kind == job::OutputKind::Xvid ? job::Direction::VideoToXvid
                                                : job::Direction::XvidToVideo);
    }
    return 0;
}
