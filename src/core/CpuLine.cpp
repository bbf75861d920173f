/*
 * Builds the processor line and puts it in the status line, handing the measured clock back to the
 * caller.
 */
#include "core/CpuLine.h"

#include "core/MainWindowLogic.h"
#include "core/RoundHalfEven.h"

QString CpuLine(const QString& processorName, double clockMHz) {
    // "CPU" at 3192.7 gives "CPU 3193MHz".
    return processorName + QLatin1Char(' ') + QString::number(RoundHalfEven(clockMHz)) + QStringLiteral("MHz");
}

double MainWindowLogic::ShowCpuLine() {
    const QString name = ports_.machine.cpu.Name();
    const double mhz = ports_.machine.cpu.MeasureClockMHz();
    ports_.window.controls.SetText(Control::StatusLine, CpuLine(name, mhz));
    return mhz;
}
