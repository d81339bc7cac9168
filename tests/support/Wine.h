#pragma once

#ifdef _WIN32
#include <windows.h>
#endif

// Wine gives a file the time of its last change as the time it was made, where Windows keeps
// the time it was made: what a run's record trusts a file by cannot be tried under Wine.
inline bool RunsUnderWine() {
#ifdef _WIN32
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version") != nullptr;
#else
    return false;
#endif
}
