#pragma once

#include "cli/CapturedHistory.h"
#include "core/MainWindowLogic.h"
#include "core/TestCatalog.h"

#include <functional>

// Runs the selected tests through the main window's own run sequence, as often as asked: each run is a
// Start with the selected rows ticked (the run sequence adds it to the history), then the selected
// all-core tests as a run of their own. A run that does not end complete (stopped, or a failure) ends the
// series.
class CliRunner {
public:
    CliRunner(Controls& controls, MainWindowLogic& form) : controls_(controls), form_(form) {}
    // Asked before each run: a requested stop starts none.
    std::function<bool()> stopRequested;

    struct Plan {
        TestSet tests{};
        int repeat = 1;
        bool report = false;                 // the Report command after every complete run
        int warmup = 0;                      // runs before the series, neither recorded nor reported
        CapturedHistory* history = nullptr;  // told to record nothing during the warm-up
        int copies = 0;                      // of the all-core tests; 0: one per usable processor
    };

    // Returns whether every run ended complete.
    bool Run(const Plan& plan);

private:
    // One run of the selection: the main window's tests, then the all-core tests as a run of their own.
    bool RunOnce(const Plan& plan, bool report);
    bool WarmUp(const Plan& plan);

    Controls& controls_;
    MainWindowLogic& form_;
};
