/*
 * Finds the password entry of the process's real user id and reduces its GECOS text to a name, "?"
 * when there is no entry.
 */
#include "linux/LinuxUserFacts.h"

#include <pwd.h>
#include <unistd.h>
#include <cerrno>

#include <vector>

QString OwnerFromGecos(const QString& gecos) {
    const QString name = gecos.section(QLatin1Char(','), 0, 0);
    return name.isEmpty() ? QStringLiteral("?") : name;
}

QString LinuxUserFacts::RegisteredOwner() const {
    const long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when it has no figure; any starting size will do, since ERANGE doubles the
    // buffer.
    std::vector<char> buffer(suggested > 0 ? static_cast<size_t>(suggested) : 1024);
    passwd entry{};
    passwd* found = nullptr;
    while (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE)
        buffer.resize(buffer.size() * 2);
    return OwnerFromGecos(found != nullptr && found->pw_gecos != nullptr ? QString::fromLocal8Bit(found->pw_gecos)
                                                                         : QString());
}
