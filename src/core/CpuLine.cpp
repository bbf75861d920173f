#include "core/MainWindowLogic.h"
#include "core/RoundHalfEven.h"

double MainWindowLogic::ShowCpuLine() {
    const QString name = ports_.machine.cpu.Name();
    const double mhz = ports_.machine.cpu.MeasureClockMHz();
    ports_.window.controls.SetText(
        Control::StatusLine, name + QLatin1Char(' ') + QString::number(RoundHalfEven(mhz)) + QStringLiteral("MHz"));
    return mhz;
}
