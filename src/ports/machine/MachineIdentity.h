#pragma once

#include <QString>

// Who measured a run: a private machine id (a keyed hash, never the system's own id) and the host name.
// A machine whose system gave no id of its own is known by its host name, its id marked by this start.
inline const QString HostNamePrefix = QStringLiteral("host-");

struct MachineIdentity {
    QString machineId;
    QString host;
};
