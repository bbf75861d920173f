#pragma once

#include "core/history/RunStore.h"
#include "ports/files/WorkLocationPorts.h"
#include "ports/machine/Clock.h"
#include "ports/machine/MachineIdentity.h"
#include "ports/machine/MachinePorts.h"

// What the engine itself reaches, beside its tests' routines: the pauses, the machine's facts and conditions
// for the record, and the results store the record goes to.
struct EnginePorts {
    Clock& clock;
    MachinePorts machine;
    WorkLocationPorts location;
    RunStore* store;  // null: runs are not kept
    MachineIdentity identity;
};
