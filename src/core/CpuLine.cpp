#include "core/RoundHalfEven.h"
#include "core/TFMain.h"

double TFMain::ShowCpuLine() {
    const QString name = p_.cpu.Name();
    const double mhz = p_.cpu.MeasureClockMHz();
    p_.controls.SetText(Control::StatusLine, name + QLatin1Char(' ') + QString::number(RoundHalfEven(mhz)) +
                                            QStringLiteral("MHz"));
    return mhz;
}
