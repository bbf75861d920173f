#pragma once

#include "core/history/RunRecord.h"
#include "ports/machine/MachineIdentity.h"

#include <QByteArray>
#include <QString>

// The run just measured, given a fresh run id and this machine's identity where it has none yet.
RunRecord Identified(RunRecord run, const MachineIdentity& machine);

// An id for a record written before runs had one, from the exact line: the same line always gets the same id.
QString DerivedRunId(const QByteArray& line);
// A machine id for such a record, from the facts it holds (processor, cores, memory, system, PC name).
// It starts with DerivedPrefix, so that it is shown as derived rather than measured.
QString DerivedMachineId(const RunRecord& run);
inline const QString DerivedPrefix = QStringLiteral("facts-");
bool IsDerivedMachineId(const QString& machineId);
// An id made from the host name (MachineIdentity), as the last resort.
bool IsHostNameMachineId(const QString& machineId);

// The run with the ids it lacks derived, its run id from the line it was read from (or is written as).
RunRecord WithDerivedIds(RunRecord run, const QByteArray& line);
// A date as stores keep it and RunQuery::sinceUtc holds it: text order is time order.
QString UtcText(const QDateTime& date);
