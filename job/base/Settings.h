#pragma once

#include <string_view>

// Compile-time settings of this build. The link opens the address with "http://" in front;
// the credit line is printed by the converter build we ship and is hidden from the log.
namespace job {

inline constexpr std::string_view kProductAddress = "quarvel.example";
inline constexpr std::string_view kBuildCreditLine = "Compiled by builds@quarvel.example";

}  // namespace job
