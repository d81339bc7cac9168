// Prints what Explorer shows of a Windows program's file properties, one "Name=value" a line,
// and the resources beside them: the version block's strings, the fixed version, whether it
// has an icon, and its application manifest.
//   file_version.exe C:\path\quarvel.exe
#include <windows.h>
// After windows.h, which they need.
#include <shellapi.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Converts in two passes: the first call only measures, the second fills the buffer. With length
// -1 the text must end in NUL and the count includes it, so L"abc" measures 4 and the last byte is
// dropped. An explicit length counts no NUL of its own, so nothing is removed.
std::string Utf8(const wchar_t* text, int length = -1) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string out(std::size_t(size > 0 ? size : 0), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, out.data(), size, nullptr, nullptr);
    if (length < 0 && !out.empty()) {
        out.pop_back();  // the terminating NUL
    }
    return out;
}

}  // namespace

int main() {
    int count = 0;
    // Taken from the wide command line so that a path keeps characters outside the ANSI code page.
    // The count includes the program's own name, hence 2 for one argument.
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (count != 2) {
        std::fprintf(stderr, "usage: file_version program.exe\n");
        return 2;
    }
    const wchar_t* path = arguments[1];
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(path, &ignored);
    std::vector<char> block(size);
    // A size of 0 means no version block could be read; the resources below are still examined.
    if (size == 0 || !GetFileVersionInfoW(path, 0, size, block.data())) {
        std::printf("Version=none\n");
    } else {
        VS_FIXEDFILEINFO* fixed = nullptr;
        UINT length = 0;
        // The query returns a pointer into block, which must stay alive and unresized while fixed
        // or value is used.
        if (VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &length)) {
            // High word first: 0x00010002 and 0x00030004 print as 1.2.3.4.
            std::printf("Fixed=%u.%u.%u.%u\n", unsigned(HIWORD(fixed->dwFileVersionMS)),
                        unsigned(LOWORD(fixed->dwFileVersionMS)),
                        unsigned(HIWORD(fixed->dwFileVersionLS)),
                        unsigned(LOWORD(fixed->dwFileVersionLS)));
        }
        for (const wchar_t* name :
             {L"ProductName", L"ProductVersion", L"FileVersion", L"FileDescription", L"CompanyName",
              L"LegalCopyright", L"OriginalFilename"}) {
            // Only this one language and code page table is searched; strings stored under another
            // print nothing.
            const std::wstring query = std::wstring(L"\\StringFileInfo\\040904B0\\") + name;
            wchar_t* value = nullptr;
            if (VerQueryValueW(block.data(), query.c_str(), reinterpret_cast<void**>(&value),
                               &length) &&
                length > 0) {
                std::printf("%s=%s\n", Utf8(name).c_str(), Utf8(value).c_str());
            }
        }
    }
    // Mapped as data, so the program's code does not run and its architecture need not match.
    HMODULE module = LoadLibraryExW(path, nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (!module) {
        std::printf("Resources=none\n");
        return 1;
    }
    // RT_GROUP_ICON and RT_MANIFEST, by number: their macros are the narrow forms here.
    std::printf("Icon=%s\n",
                FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(14)) ? "yes" : "no");
    if (HRSRC manifest = FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24))) {
        const char* text = static_cast<const char*>(LockResource(LoadResource(module, manifest)));
        // Resource data carries no terminating NUL, so its length comes from the resource's size.
        std::string flat(text, SizeofResource(module, manifest));
        // Keeps the manifest on one output line; a CR LF pair becomes two spaces.
        for (char& c : flat) {
            if (c == '\r' || c == '\n') {
                c = ' ';
            }
        }
        std::printf("Manifest=%s\n", flat.c_str());
    } else {
        std::printf("Manifest=none\n");
    }
    return 0;
}
