#pragma once

#include <QString>

// The name of the first PCI device of class 0x03 (display controller); "?" when there is none or
// the bus cannot be read.
QString PciDisplayAdapterName();
