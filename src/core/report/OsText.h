#pragma once

#include "ports/machine/SystemFacts.h"

#include <QString>

// The operating system as the report's "USE OS" row names it: "Linux 6.1 (Build 0: Debian ...)".
QString BuildOSText(const OsVersionInfo& version);
