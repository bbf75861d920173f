/*
 * Builds the report as a sequence of text rows and adds them to the report file in one
 * open-write-close round. ReportClick opens the file, WriteBlockAndClose sees that it is closed
 * again on success and on failure, and WriteBlock gathers the facts and writes the rows in their
 * fixed order. The run state supplies the times, names and work drive, while the ports supply the
 * machine's facts. Any standard exception on that path ends in a message box and a false result.
 */
#include "core/report/Report.h"

#include "core/AboutFacts.h"
#include "core/HandlerErrors.h"
#include "core/ProgramFiles.h"
#include "core/SecondsText.h"
#include "core/TestCatalog.h"
#include "core/report/ClockRate.h"
#include "core/report/OsText.h"
#include "core/report/ReportText.h"
#include "core/settings/StoredSettings.h"

#include <QCoreApplication>

#include <exception>

namespace {

// Seconds as fixed point with four decimals (value × 10,000) from whole tenths; exact.
std::int64_t FixedSeconds(Tenths tenths) { return tenths * 1000; }
// 123 tenths become 123,000 in fixed point and 12.3 seconds here.
double FromFixed(std::int64_t fixed) { return static_cast<double>(fixed) / 10000.0; }

// The time the report divides a test's work by: tenths, or seconds through the four-decimal fixed point.
double RateTimeOf(const TestEntry& test, Tenths elapsed) {
    if (test.rateTime == RateTime::InSeconds) return FromFixed(FixedSeconds(elapsed));
    return static_cast<double>(elapsed);
}

// Three blanks and a name padded to 14 characters put the colon in the same column as in the rows
// WriteBlock spells out; a longer name is not cut and pushes it right.
QString RowLabel(const TestEntry& test) {
    return QStringLiteral("   ") + QString::fromLatin1(test.name).leftJustified(14) + QStringLiteral(": ");
}

}  // namespace

// The path is declared outside the try block because the opening step after it needs it. A file
// that no program opens still counts as a success, since the block is already written.
bool Report::ReportClick() {
    QString path;
    try {
        path = ReportLocation(desktop_);
        reportFile_.Open(path);
        WriteBlockAndClose();
    } catch (const std::exception& error) {
        boxes_.Show(ErrorText(error), BoxIcon::Error);
        return false;
    }
    // without a handler the file would be written where the user never learns
    if (!desktop_.OpenFile(path))
        boxes_.Show(QCoreApplication::translate("Report",
                                                "The results were added to the report file\n%1\n\nNo "
                                                "program was found to open it.")
                        .arg(path),
                    BoxIcon::Information);
    return true;
}

// Close runs on both paths. When writing fails, an error from closing is swallowed and the bare
// throw passes on the first one; after a complete block, an error from closing is itself the
// failure reported.
void Report::WriteBlockAndClose() {
    try {
        WriteBlock();
    } catch (...) {
        try {
            reportFile_.Close();
        } catch (const std::exception&) {
            // the first failure is the one to show
        }
        throw;
    }
    reportFile_.Close();
}

void Report::WriteBlock() {
    // The locale shapes only the date and the decimal separators; whole numbers go through plain
    // formatting without digit grouping.
    const QLocale locale;
    // Must come before HddInfoText, which uses the work drive from the run state. What fails from
    // here to the signature does so before the first Row, so no part of a block is written.
    ReadStoredSettings(location_.settings, store_);
    const QString hddInfo = HddInfoText();
    const std::int64_t benchNo = BenchNo(store_.totalTime);
    const QString osText = BuildOSText(machine_.system.OsVersion());
    const QString displayAdapterName = machine_.system.DisplayDevice();
    store_.processorCount = machine_.system.OnlineProcessorCount();

    const ProcessorSignature cpu = machine_.processor.Signature();
    Row(QStringLiteral("<> TAVORN Lite Time Trial Result <>"));
    Row(QStringLiteral("   Date          : ") + DateTimeText(machine_.system.LocalNow(), locale));
    Row(QStringLiteral("   Your Name     : ") + store_.yourName);
    Row(QStringLiteral("   PC-Name       : ") + store_.pcName);
    Row(QStringLiteral("   Bench No      : ") + QString::number(benchNo));
    Row(QStringLiteral("   USE OS        : ") + osText);
    // This row takes a full second, the length of the clock measurement. The width of 4 is a
    // minimum: 0.0 gives "0.00", and 3000.0 gives "3000.00" uncut.
    Row(QStringLiteral("   CPU           : %1 %2 %3MHz")
            .arg(cpu.VendorName, cpu.CPUName, FixedText(MeasureClockOneSecond(machine_.processor), 4, 2, locale)));
    if (cpu.L1CacheSupport)
        Row(QStringLiteral("     On Chip L1  : Data Cache %1KB / Inst Cache %2KB")
                .arg(cpu.L1DataCache.Size)
                .arg(cpu.L1InstCache.Size));
    if (cpu.L2CacheSupport)
        Row(QStringLiteral("     On Chip L2  : Size %1KB / LineSize %2byte / Associativity %3Way")
                .arg(cpu.L2Cache.Size)
                .arg(cpu.L2Cache.LineSize)
                .arg(cpu.L2Cache.Associativity));
    Row(QStringLiteral("     Stepping    : %1.%2.%3").arg(cpu.Family).arg(cpu.Model).arg(cpu.Stepping) +
        ProcessorTypeSuffix(cpu.ProcessorType) + ProcessorCountSuffix(store_.processorCount));
    Row(hddInfo);
    const MemoryFacts memory = machine_.system.Memory();
    Row(QStringLiteral("   Memory Info   : Free:%1MB  Total:%2MB")
            .arg(MemoryMB(memory.FreePhys))
            .arg(MemoryMB(memory.TotalPhys)));
    const ScreenFacts screen = machine_.system.Screen();
    Row(QStringLiteral("   Display Dev   : ") + displayAdapterName +
        QStringLiteral("(%1x%2 %3BitColor)").arg(screen.Width).arg(screen.Height).arg(screen.Depth));
    WriteTestRows();
    Row(QStringLiteral("   Sum Total     : ") + SecondsText(store_.totalTime));
    Row(QStringLiteral("//______  TAVORN Lite ") + AboutVersion + QStringLiteral("  ______//"));
    // The empty row parts this block from the next one appended to the same file.
    Row(QString());
}

// The result labels show SecondsText of these very records until the next Start, which also
// disables Report; so the label text is taken from the record.
void Report::WriteTestRows() {
    const QLocale locale;
    for (const TestEntry& test : WindowTests) {
        const Tenths elapsed = store_.Time(test.id).elapsed;
        const double time = RateTimeOf(test, elapsed);
        // A test without a recorded time gets no row, which also keeps the division below from
        // dividing by zero.
        if (time == 0) continue;
        // Work 1000 in a time of 5.0 with divisor 10 gives 20, shown as "20.00" right-aligned in
        // nine characters.
        Row(RowLabel(test) + SecondsText(elapsed) + QStringLiteral(" (") +
            FixedText(test.work / time / test.divisor, 9, 2, locale) + QStringLiteral(" ") +
            QString::fromLatin1(test.unit) + QStringLiteral(" )"));
    }
}

QString Report::HddInfoText() {
    QString label = QStringLiteral("   HDD Info      : ") + store_.workDrive;
    double total = 0;
    double free = 0;
    // Without volume figures the row still names the drive and leaves out the sizes.
    if (!location_.drives.FreeSpace(store_.workDrive, total, free)) return label;
    return label + QStringLiteral(" => Free %1MB / Total %2MB").arg(VolumeMB(free)).arg(VolumeMB(total));
}

void Report::Row(const QString& text) { reportFile_.Write(text.toLocal8Bit() + "\r\n"); }
