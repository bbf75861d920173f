#pragma once

#include "core/RunState.h"
#include "core/memdisk/WorkFiles.h"
#include "ports/files/WorkLocationPorts.h"
#include "ports/ui/MessageBoxes.h"

// Before a run: the work location must be probed, not in use by another run, and have room for the
// disk tests once the leftovers of a killed run are gone; else the run is stopped.
void DiskCheck(MessageBoxes& boxes, WorkLocationPorts location, RunState& store, WorkFiles& files);
