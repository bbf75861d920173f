#pragma once

#include "core/history/RunStore.h"
#include "ports/drawing/DrawingPorts.h"
#include "ports/files/Desktop.h"
#include "ports/files/ReportFile.h"
#include "ports/files/WorkLocationPorts.h"
#include "ports/machine/Clock.h"
#include "ports/machine/CopyThreads.h"
#include "ports/machine/MachineIdentity.h"
#include "ports/machine/MachinePorts.h"
#include "ports/machine/WorkerThreads.h"
#include "ports/ui/DialogPorts.h"
#include "ports/ui/MainWindowPorts.h"

// What the main window's logic, with the tests and the report it owns, reaches outside itself. Each
// backend (the window program, the command line, the tests' fake) fills it once; every class below the
// main window's logic takes only the groups it uses.
struct ProgramPorts {
    MainWindowPorts window;
    DialogPorts dialogs;
    DrawingPorts drawing;
    Clock& clock;
    WorkerThreads& threads;
    CopyThreads& copies;
    MachinePorts machine;
    WorkLocationPorts location;
    Desktop& desktop;
    ReportFile& reportFile;
    RunStore& store;
    MachineIdentity identity = {};  // given to every run the store takes
};
