#include "core/formats/RunsImport.h"

#include <QCoreApplication>

#include "core/TestCatalog.h"
#include "core/history/RecordText.h"
#include "core/history/RunRecordJson.h"

#include <cmath>

namespace {

// No time trial runs for days: a larger time is a broken or forged file, and would make totals infinite.
constexpr double MostSeconds = 1e6;
// A rate is its work over its seconds: only other programs' rounding may part the two, by far less than this.
constexpr double RateTolerance = 0.01;

// The program writes a time too short to measure as 0 seconds, 0 tenths and rate 0.
bool Unmeasured(const TestResult& test) { return test.seconds == 0 && test.tenths == 0 && test.rate == 0; }

// Why a test's numbers cannot be a measurement; empty when they can.
QString ImplausibleTest(const TestResult& test) {
    if (!std::isfinite(test.seconds) || !std::isfinite(test.rate) || (test.seconds <= 0 && !Unmeasured(test)) ||
        test.seconds > MostSeconds || test.rate < 0 || test.tenths < 0 ||
        std::abs(static_cast<double>(test.tenths) / 10 - test.seconds) > 1)
        return QCoreApplication::translate("RunsImport", "%1 has %2 s, %3 tenths and rate %4")
            .arg(Printable(test.key))
            .arg(test.seconds)
            .arg(test.tenths)
            .arg(test.rate);
    return QString();
}

// Whether the catalog's work gives the test's rate: not for a revision other than its own (0 being a record
// older than revisions, of the same work), nor for an all-core test whose copies the file did not keep (the
// CSV formats do not).
bool Checkable(const TestEntry& entry, const TestResult& test) {
    return (test.revision == 0 || test.revision == entry.revision) && (InWindow(entry) || test.scaling.copies != 0);
}

// Why the rate is not the one the test's seconds give; empty when it is. A test the catalog does not know
// (a later program's) is let through as before: the windows and comparisons go by the catalog and leave it
// out. A rate the catalog cannot check need only be positive.
QString InconsistentRate(const TestResult& test) {
    const TestEntry* entry = FindTest(test.key);
    if (!entry || Unmeasured(test)) return QString();
    if (!Checkable(*entry, test))
        return test.rate > 0 ? QString()
                             : QCoreApplication::translate("RunsImport", "%1 has %2 s but rate 0")
                                   .arg(test.key)
                                   .arg(test.seconds);
    // an all-core test's work is one copy's
    const double copies = InWindow(*entry) ? 1 : test.scaling.copies;
    const double expected = RateOf(*entry, test.seconds) * copies;
    if (expected > 0 && std::abs(test.rate - expected) <= RateTolerance * expected) return QString();
    return QCoreApplication::translate("RunsImport", "%1 has %2 s and rate %3, but %2 s give rate %4")
        .arg(test.key)
        .arg(test.seconds)
        .arg(test.rate)
        .arg(expected);
}

QString TestProblem(const TestResult& test) {
    const QString implausible = ImplausibleTest(test);
    return implausible.isEmpty() ? InconsistentRate(test) : implausible;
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
            if (problem.isEmpty()) problem = TestProblem(test);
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
