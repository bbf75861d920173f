/*
 * Gives runs their ids. Identified serves a run just measured, with a random run id and the
 * machine's own identity; WithDerivedIds serves a stored record, hashing what it holds so that
 * reading it again gives the same ids. Neither replaces an id already there.
 */
#include "core/history/RunIdentity.h"

#include <QCryptographicHash>
#include <QUuid>

namespace {

QString Sha256Hex(const QByteArray& bytes, int hexDigits) {
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().left(hexDigits));
}

}  // namespace

RunRecord Identified(RunRecord run, const MachineIdentity& machine) {
    if (run.runId.isEmpty()) run.runId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    if (run.machineId.isEmpty()) run.machineId = machine.machineId;
    if (run.host.isEmpty()) run.host = machine.host;
    return run;
}

QString DerivedRunId(const QByteArray& line) { return QStringLiteral("line-") + Sha256Hex(line, 32); }

QString DerivedMachineId(const RunRecord& run) {
    const MachineFacts& m = run.machine;
    // The order of the facts and the line break between them are part of the id: changing either
    // gives stored machines new ids. Free memory and clock rate are left out because they vary
    // between runs of one machine.
    const QStringList facts{m.processor, QString::number(m.processorCount), QString::number(m.memoryTotalMB), m.os,
                            run.pcName};
    return DerivedPrefix + Sha256Hex(facts.join(QLatin1Char('\n')).toUtf8(), 16);
}

bool IsDerivedMachineId(const QString& machineId) { return machineId.startsWith(DerivedPrefix); }

bool IsHostNameMachineId(const QString& machineId) { return machineId.startsWith(HostNamePrefix); }

// Fixed width, down to the milliseconds, and always in UTC: this is what makes comparing texts
// compare times.
QString UtcText(const QDateTime& date) { return date.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzzZ")); }

RunRecord WithDerivedIds(RunRecord run, const QByteArray& line) {
    if (run.runId.isEmpty()) run.runId = DerivedRunId(line);
    if (run.machineId.isEmpty()) run.machineId = DerivedMachineId(run);
    return run;
}
