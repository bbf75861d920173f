#include "cli/HistoryListing.h"

#include <QCoreApplication>
#include "core/formats/FleetPage.h"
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

// The selection in words, as the fleet page names it.
QString SelectionText(const CliOptions& options) {
    QStringList parts{options.store.isEmpty() ? QStringLiteral("the local store") : options.store};
    if (!options.machine.isEmpty()) parts << QStringLiteral("machine %1").arg(options.machine);
    if (options.since.isValid()) parts << QStringLiteral("since %1").arg(options.since.toString(Qt::ISODate));
    if (options.last > 0) parts << QStringLiteral("the newest %1").arg(options.last);
    return parts.join(QStringLiteral(", "));
}

}  // namespace

QByteArray HistoryOutput(const QList<RunRecord>& runs, const CliOptions& options) {
    if (options.format && options.format->name == QStringLiteral("html"))
        return FleetPage({SelectionText(options), runs, options.reference, DefaultNoise, QDateTime::currentDateTime()});
    return options.format ? options.format->write(runs, {}) : Table(runs).toUtf8();
}

RunQuery HistoryQuery(const CliOptions& options) {
    return RunQuery{options.machine, options.since.isValid() ? UtcText(options.since) : QString(), options.last};
}
