// One whole run of the program's own routines on the real disk, for tests that start it in a
// process of its own (with a fault injected, or to be ended by a signal):
//   disk_run <directory> <rows ticked, e.g. 7,8,9>
// It installs the program's signal handling, presses Start, presses Report when it is enabled, and
// prints the boxes shown and the buttons' states ("StartButton 1", "ReportButton 0", "StopButton 0"), one per line.
#include "core/MainWindowLogic.h"
#include "fake/ControlNames.h"
#include "fake/RecordedForm.h"
#include "fault/RealDiskPlatform.h"
#include "linux/SignalCleanup.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: disk_run <directory> <rows ticked>\n");
        return 2;
    }
    InstallSignalCleanup();
    RealDiskPlatform real(QString::fromLocal8Bit(argv[1]));
    MainWindowLogic form(real.ports);
    form.Created();
    form.Store().fileNumber = 999;
    TickOnly(real.fake.controls, {});
    for (const QString& row : QString::fromLocal8Bit(argv[2]).split(QLatin1Char(','), Qt::SkipEmptyParts))
        real.fake.controls.State(TestCatalog[row.toInt()].CheckBox()).checked = true;
    form.Click(Control::StartButton);
    if (real.fake.controls.State(Control::ReportButton).enabled) form.Click(Control::ReportButton);
    for (const QString& box : real.fake.log.Matching(QStringLiteral("box ")))
        std::printf("%s\n", box.toLocal8Bit().constData());
    for (const Control button : {Control::StartButton, Control::ReportButton, Control::StopButton})
        std::printf("%s %d\n", qPrintable(ControlName(button)), real.fake.controls.State(button).enabled ? 1 : 0);
    return 0;
}
