#pragma once

#include "core/engine/TestChoice.h"
#include "core/history/RunTags.h"

#include <functional>

// What the engine runs: the chosen tests, `warmup` runs that are neither stored nor counted, then `repeat`
// runs. The window's tests of one repetition make one run; the all-core tests follow as a run of their own.
struct RunPlan {
    const TestChoice& tests;
    int repeat = 1;
    int warmup = 0;
    int copies = 0;  // of the all-core tests; 0: one per usable processor
    // Asked before each run and each test, besides RunEngine::RequestStop: a stop from outside the
    // message loop (a signal) ends the run before its next test.
    std::function<bool()> stopRequested = {};
    RunTags tags = {};  // the runs' labels
};
