#pragma once

#include <QString>

// The processor line of the status bar: the processor's name and its clock in whole MHz.
QString CpuLine(const QString& processorName, double clockMHz);
