#pragma once

#include <string_view>

// Compile-time settings of this build. The link opens the address with "http://" in front;
// the credit line is printed by the converter build we ship and is hidden from the log.
namespace job {

inline constexpr std::string_view kProductAddress = "quarvel.example";
inline constexpr std::string_view kBuildCreditLine = "Compiled by builds@quarvel.example";

// Whether the converter shipped with this build joins a long file's parts (it needs FFmpeg's
// concat demuxer and trim filter, which the Windows converter is not built with yet).
#ifdef _WIN32
inline constexpr bool kConverterJoinsParts = false;
#else
inline constexpr bool kConverterJoinsParts = true;
#endif

}  // namespace job
