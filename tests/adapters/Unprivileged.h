#pragma once

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>
#include <functional>

// Permissions do not bind root: run as root, the check runs in a child process as the unprivileged
// user "nobody" (65534), and its exit status says whether it held. Otherwise it runs here.
inline bool HoldsAsUnprivilegedUser(const std::function<bool()>& check) {
    if (::geteuid() != 0) return check();
    const pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {
        constexpr id_t nobody = 65534;
        if (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0) ::_exit(2);
        ::_exit(check() ? 0 : 1);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
