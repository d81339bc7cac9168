#pragma once

#include <string>
#include <string_view>

// Why a converter failed, in one short phrase for the log's closing line and a queue's summary:
// its last error line, in plain words for the causes users meet most (a full disk, a folder
// that may not be written, an input that is damaged or no video, a size or rate that the
// encoder refused), or else that line itself.
namespace job {

// tail: the end of what the converter wrote. Empty when it said nothing to go by. A converter
// that was killed did not say why, so its last line is no reason (or_last_line false).
std::string FailureReason(std::string_view tail, bool or_last_line = true);

// True when the converter said the disk had no room left for what it wrote.
bool SaysOutOfRoom(std::string_view tail);

// How much of the converter's text is kept for that.
inline constexpr std::size_t kFailureTailBytes = 8 * 1024;

}  // namespace job
