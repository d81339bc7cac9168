#pragma once

#ifndef _WIN32
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

// Permissions mean nothing to root, who runs the tests in CI: a check of what a folder's mode
// allows runs in a child that has become the unprivileged "nobody" (65534), the folder handed
// over to it. The child's exit status is the check's result: 0 for passed.
inline int AsUnprivileged(const std::string& folder, mode_t mode,
                          const std::function<int()>& check) {
    constexpr uid_t kNobody = 65534;
    const bool root = ::geteuid() == 0;
    if (root) {
        // Everything above the folder must be searchable for nobody.
        for (auto up = std::filesystem::path(folder).parent_path(); up != up.root_path();
             up = up.parent_path()) {
            struct stat status {};
            if (::stat(up.c_str(), &status) == 0) {
                ::chmod(up.c_str(), status.st_mode | S_IXOTH);
            }
        }
        if (::chown(folder.c_str(), kNobody, kNobody) != 0) {
            return 100;
        }
    }
    ::chmod(folder.c_str(), mode);
    const pid_t child = ::fork();
    if (child == 0) {
        if (root && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) {
            ::_exit(101);
        }
        ::_exit(check());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ::chmod(folder.c_str(), 0700);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 102;
}
#endif
