/*
 * Runs the chosen tests that need no window on several processors and stores them as a separate
 * run. The record starts from an empty result store, so figures from the window's last run do not
 * enter it.
 */
#include "core/MainWindowLogic.h"
#include "core/cpu/AllCoreTests.h"
#include "core/history/RunFromStore.h"

bool MainWindowLogic::RunAllCores(const TestSet& tests, int copies) {
    const ProcessorCounts counts = ports_.machine.processors.Counts();
    AllCoreTests allCores(ports_.clock, ports_.copies);
    const double clockMHz = ports_.machine.cpu.MeasureClockMHz();
    RunRecord run = RunFromStore(ports_.machine, ports_.location, ResultStore{}, clockMHz, true);
    for (const TestEntry& test : TestCatalog)
        if (!InWindow(test) && tests[test.Index()])
            run.tests.append(allCores.Run(test, CopiesToRun(copies, counts), counts));
    // With no test chosen nothing is stored, and false keeps the Results window closed.
    return !run.tests.isEmpty() && AppendToHistory(run);
}

void MainWindowLogic::AllCoresClick() {
    if (running_) return;  // the window's own run is processing messages
    TestSet all{};
    all.fill(true);
    if (RunAllCores(all, 0)) ports_.dialogs.results.Open();
}
