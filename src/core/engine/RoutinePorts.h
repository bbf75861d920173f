#pragma once

#include "ports/drawing/DrawingPorts.h"
#include "ports/files/WorkLocationPorts.h"
#include "ports/machine/Clock.h"
#include "ports/machine/CopyThreads.h"
#include "ports/machine/WorkerThreads.h"
#include "ports/ui/Controls.h"
#include "ports/ui/WindowFrame.h"

// The window the drawing tests turn into their stage: its controls, which the stage hides, and what they
// draw on.
struct DrawingWindow {
    Controls& controls;
    DrawingPorts drawing;
};

// What the tests' routines reach. `frame` handles pending events while a routine works (the CPU tests'
// workers report through it); `drawingWindow` is null where no window exists, and a drawing test then fails.
struct RoutinePorts {
    WindowFrame& frame;
    Clock& clock;
    WorkerThreads& threads;
    CopyThreads& copies;  // the all-core tests' threads
    WorkLocationPorts location;
    const DrawingWindow* drawingWindow = nullptr;
};
