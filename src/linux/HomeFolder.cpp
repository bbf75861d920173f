/*
 * Fills in a missing HOME from the effective user's password entry, and words the message for when
 * there is none.
 */
#include "linux/HomeFolder.h"

#include <pwd.h>
#include <unistd.h>
#include <cstdlib>

bool EnsureHome() {
    const char* home = std::getenv("HOME");
    if (home && *home) return true;
    const passwd* user = ::getpwuid(::geteuid());
    if (!user || !user->pw_dir || !*user->pw_dir) return false;
    // Overwriting is on because HOME may exist but be empty.
    return ::setenv("HOME", user->pw_dir, 1) == 0;
}

QString NoHomeText() {
    return QStringLiteral(
               "HOME is not set and the password database names no home folder for user id %1; "
               "set HOME to the folder for the work files and the results history.")
        .arg(::geteuid());
}
