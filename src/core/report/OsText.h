#pragma once

#include "ports/machine/SystemFacts.h"

#include <QString>

#include <cstdint>

// The operating system as the report's "USE OS" row names it.
struct OsDescription {
    QString OSName;
    std::int32_t OSBuild = 0;
    QString OSText;
};

OsDescription BuildOSText(const OsVersionInfo& version);
