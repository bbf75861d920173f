#pragma once

#include <QString>

// The name of the PCI device of class 0x03 (display controller) at the lowest bus address; "?" when there
// is none or the bus cannot be read.
QString PciDisplayAdapterName();
// The same, from a bus listing in the form `lspci -x` prints instead of the machine's own bus.
QString PciDisplayAdapterNameFromDump(const QString& dumpFile);
