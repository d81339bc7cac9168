#pragma once

#include <string>
#include <string_view>

#include "base/Settings.h"

// Merging one piece of converter output into the log and tidying the whole log: the build
// signature and the prompts are hidden, lines are trimmed, empty lines at the top dropped
// and double breaks thinned. This is the reference: it rescans the whole log every time.
namespace job {

std::string CleanLog(std::string_view log, std::string_view piece,
                     std::string_view credit_line = kBuildCreditLine);

// Steps that also serve the incremental log: the piece's own first-occurrence removals and
// thinning, and the per-line tidying.
std::string PreparePiece(std::string_view piece, std::string_view credit_line);
void TidyLine(std::string& line, std::string_view credit_line);

}  // namespace job
