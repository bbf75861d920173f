#pragma once

#include "ports/machine/MachineRegistry.h"
#include "ports/machine/SystemFacts.h"

#include <QString>

#include <cstdint>

// The display adapter's name and the processor count, where the platform keeps them.
// Outputs set before an error keep their new values.
void ProbeDisplayAndProcessors(const OsVersionInfo& version, const SystemFacts& facts, MachineRegistry& registry,
                               QString& displayAdapterName, std::int32_t& processorCount);

// The Windows 95/98 family: the display class key named by the current hardware configuration.
void SearchDisplay9x(MachineRegistry& registry, QString& displayAdapterName);
// The NT family: from the first video device's service key to its enumerated device description.
void SearchDisplayNT(MachineRegistry& registry, QString& displayAdapterName);
// NUMBER_OF_PROCESSORS of the system environment; 0 when that key does not open.
std::int32_t ProcessorCountNT(MachineRegistry& registry);

// A decimal integer, optionally signed; PlatformError for anything else, the empty text included.
std::int32_t DecimalToInt(const QString& text);
