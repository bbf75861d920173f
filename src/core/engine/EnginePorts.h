#pragma once

#include "ports/files/HistoryFile.h"
#include "ports/files/WorkLocationPorts.h"
#include "ports/machine/Clock.h"
#include "ports/machine/MachineIdentity.h"
#include "ports/machine/MachinePorts.h"

// What the engine itself reaches, beside its tests' routines: the pauses, the machine's facts and conditions
// for the record, and the results history the record goes to.
struct EnginePorts {
    Clock& clock;
    MachinePorts machine;
    WorkLocationPorts location;
    HistoryFile* history;  // null: runs are not kept
    MachineIdentity identity;
};
