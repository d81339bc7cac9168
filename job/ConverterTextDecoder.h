#pragma once

#include <string>
#include <string_view>

// Turns the converter's output bytes into UTF-8 text, keeping state between reads so that a
// character split between two reads is neither lost nor garbled. Bytes that are not valid
// UTF-8 are replaced by U+FFFD (on Windows each such line is read in the OEM code page).
namespace job {

class ConverterTextDecoder {
  public:
    std::string Decode(std::string_view bytes);

    // What is still held back at the end of the output (an unfinished character).
    std::string Flush();

  private:
    std::string pending_;
};

// The length of the longest valid UTF-8 prefix of bytes.
std::size_t ValidUtf8Prefix(std::string_view bytes);

}  // namespace job
