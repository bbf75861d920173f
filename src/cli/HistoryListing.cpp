#include "cli/HistoryListing.h"

#include <QCoreApplication>
#include "core/history/RunIdentity.h"

namespace {

QString Cell(const QString& text, int width) { return text.left(width).leftJustified(width + 2); }

QString Table(const QList<RunRecord>& runs) {
    QString text = Cell(QStringLiteral("Date"), 25) + Cell(QStringLiteral("Run"), 8) +
                   Cell(QStringLiteral("Machine"), 19) + Cell(QStringLiteral("Host"), 16) +
                   Cell(QStringLiteral("Processor"), 30) + QStringLiteral("Tests  Seconds\n");
    bool derived = false;
    for (const RunRecord& run : runs) {
        const bool fromFacts = IsDerivedMachineId(run.machineId);
        derived = derived || fromFacts;
        text += Cell(run.date.toString(Qt::ISODate), 25) + Cell(run.runId, 8) +
                Cell(run.machineId.left(fromFacts ? 18 : 12) + (fromFacts ? QStringLiteral("*") : QString()), 19) +
                Cell(run.host.isEmpty() ? run.pcName : run.host, 16) + Cell(run.machine.processor, 30) +
                QString::number(run.tests.size()).leftJustified(7) + QString::number(run.TotalSeconds(), 'f', 3) +
                QLatin1Char('\n');
    }
    if (derived)
        text += QCoreApplication::translate("Cli",
                                            "* machine id derived from the run's facts: recorded before machine ids\n");
    return text;
}

}  // namespace

QByteArray HistoryOutput(const QList<RunRecord>& runs, const ResultFormat* format, int unreadable) {
    return format ? format->write(runs, {{QStringLiteral("unreadable"), unreadable}}) : Table(runs).toUtf8();
}

RunQuery HistoryQuery(const CliOptions& options) {
    return RunQuery{.machine = options.machine,
                    .sinceUtc = options.since.isValid() ? UtcText(options.since) : QString(),
                    .last = options.last,
                    .tags = options.tags};
}
