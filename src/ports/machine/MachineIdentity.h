#pragma once

#include <QString>

// Who measured a run: a private machine id (a keyed hash, never the system's own id) and the host name.
struct MachineIdentity {
    QString machineId;
    QString host;
};
