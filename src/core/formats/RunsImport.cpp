#include "core/formats/RunsImport.h"

#include <QCoreApplication>

#include "core/history/RunRecordJson.h"

#include <cmath>

namespace {

// No time trial runs for days: a larger time is a broken or forged file, and would make totals infinite.
constexpr double MostSeconds = 1e6;

// Why a test's numbers cannot be a measurement; empty when they can. The program writes a time too
// short to measure as 0 seconds, 0 tenths and rate 0.
QString ImplausibleTest(const TestResult& test) {
    const bool unmeasured = test.seconds == 0 && test.tenths == 0 && test.rate == 0;
    if (!std::isfinite(test.seconds) || !std::isfinite(test.rate) || (test.seconds <= 0 && !unmeasured) ||
        test.seconds > MostSeconds || test.rate < 0 || test.tenths < 0 ||
        std::abs(static_cast<double>(test.tenths) / 10 - test.seconds) > 1)
        return QCoreApplication::translate("RunsImport", "%1 has %2 s, %3 tenths and rate %4")
            .arg(test.key)
            .arg(test.seconds)
            .arg(test.tenths)
            .arg(test.rate);
    return QString();
}

}  // namespace

ImportedRuns PlausibleRuns(ImportedRuns imported) {
    QList<RunRecord> kept;
    for (qsizetype i = 0; i < imported.runs.size(); ++i) {
        const RunRecord& run = imported.runs[i];
        QString problem = std::isfinite(run.machine.clockMHz)
                              ? QString()
                              : QCoreApplication::translate("RunsImport", "its clock is not a number");
        for (const TestResult& test : run.tests)
            if (problem.isEmpty()) problem = ImplausibleTest(test);
        if (problem.isEmpty())
            kept << run;
        else
            imported.warnings << QCoreApplication::translate("RunsImport",
                                                             "Run %1 of %2 (%3): %4, out of range; it was skipped.")
                                     .arg(i + 1)
                                     .arg(imported.runs.size())
                                     .arg(run.date.toString(Qt::ISODate), problem);
    }
    imported.runs = kept;
    return imported;
}

ImportedRuns RunLines(const QList<QByteArray>& lines, qsizetype firstLine) {
    ImportedRuns imported;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].trimmed().isEmpty()) continue;
        if (std::optional<RunRecord> run = RunFromLine(lines[i]))
            imported.runs << *run;
        else
            imported.warnings << QCoreApplication::translate("RunsImport",
                                                             "Line %1 is not a readable run and was skipped.")
                                     .arg(firstLine + i);
    }
    return imported;
}
