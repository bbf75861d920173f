#pragma once

#include "ports/PlatformError.h"

// A failed file operation as the user reads it: what was done, to which file, and the system's
// reason ("Writing D:\TAVORN327.dat: No space left on device"); the error number stays.
inline PlatformError NamedFileError(const char* operation, const QString& name, const PlatformError& error) {
    return PlatformError(error.Code(), QStringLiteral("%1 %2: %3").arg(QLatin1String(operation), name, error.Text()));
}

// Runs one file operation; its failure is raised named.
template <typename Operation>
auto Named(const char* operation, const QString& name, Operation&& run) {
    try {
        return run();
    } catch (const PlatformError& error) {
        throw NamedFileError(operation, name, error);
    }
}
