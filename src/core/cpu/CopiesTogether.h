#pragma once

#include "core/cpu/CopyTimings.h"
#include "ports/machine/Clock.h"
#include "ports/machine/CopyThreads.h"

#include <functional>

// Runs `copies` copies of `load`, each on its own thread: every copy is started and parked first, and
// the last one to arrive releases them all at once.
CopyTimings RunCopiesTogether(CopyThreads& threads, const Clock& clock, int copies, const std::function<void()>& load);
