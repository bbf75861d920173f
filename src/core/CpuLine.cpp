#include "core/RoundHalfEven.h"
#include "core/TFMain.h"

double TFMain::ShowCpuLine() {
    const QString name = ports_.machine.cpu.Name();
    const double mhz = ports_.machine.cpu.MeasureClockMHz();
    ports_.window.controls.SetText(Control::StatusLine, name + QLatin1Char(' ') + QString::number(RoundHalfEven(mhz)) +
                                            QStringLiteral("MHz"));
    return mhz;
}
