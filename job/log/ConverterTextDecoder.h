#pragma once

#include <functional>
#include <string>
#include <string_view>

// Turns the converter's output bytes into UTF-8 text. FFmpeg writes UTF-8 into a pipe, so each
// line (CR and LF never occur inside a multi-byte character) is taken as UTF-8 when it is
// valid UTF-8 and handed to the fallback otherwise: the OEM code page on Windows, elsewhere
// U+FFFD for each invalid sequence. State is kept between reads, so a character split between
// two reads is neither lost nor garbled.
namespace job {

// Turns bytes that are not valid UTF-8 into UTF-8 text.
using TextFallback = std::function<std::string(std::string_view bytes)>;

class ConverterTextDecoder {
  public:
    explicit ConverterTextDecoder(TextFallback fallback = NativeFallback());

    std::string Decode(std::string_view bytes);

    // What is still held back at the end of the output (an unfinished character).
    std::string Flush();

    static TextFallback NativeFallback();

  private:
    std::string DecodeSegment(std::string_view bytes) const;

    TextFallback fallback_;
    std::string pending_;
};

// The length of the longest valid UTF-8 prefix of bytes.
std::size_t ValidUtf8Prefix(std::string_view bytes);

// How many bytes at the end of bytes begin a valid UTF-8 character that is not finished yet.
std::size_t UnfinishedUtf8Tail(std::string_view bytes);

// bytes with each invalid UTF-8 sequence replaced by U+FFFD.
std::string ReplaceInvalidUtf8(std::string_view bytes);

#ifdef _WIN32
// bytes read in the system's OEM code page, as UTF-8.
std::string OemToUtf8(std::string_view bytes);
#endif

}  // namespace job
