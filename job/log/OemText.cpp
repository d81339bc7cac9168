/*
 * Converts text in the Windows OEM code page to UTF-8, by way of UTF-16 because the Win32 calls
 * convert only to or from wide characters.
 */
#include "log/ConverterTextDecoder.h"

#ifdef _WIN32
#include <windows.h>

namespace job {

std::string OemToUtf8(std::string_view bytes) {
    // MultiByteToWideChar fails on a length of zero.
    if (bytes.empty()) {
        return {};
    }
    const int size = static_cast<int>(bytes.size());
    // Without an output buffer the call just returns the length needed.
    const int wide_size = MultiByteToWideChar(CP_OEMCP, 0, bytes.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(wide_size), L'\0');
    MultiByteToWideChar(CP_OEMCP, 0, bytes.data(), size, wide.data(), wide_size);
    const int utf8_size =
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), wide_size, nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(utf8_size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), wide_size, text.data(), utf8_size, nullptr,
                        nullptr);
    return text;
}

}  // namespace job

#endif
