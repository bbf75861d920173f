#pragma once

#include "core/ProgramTests.h"
#include "core/Random.h"
#include "core/ResultStore.h"
#include "core/conditions/ConditionsRecorder.h"
#include "core/history/RunRecord.h"
#include "core/report/Report.h"
#include "ports/ProgramPorts.h"

// The main window's behaviour: start-up, the run sequence, test selection and the menu commands.
class MainWindowLogic {
public:
    explicit MainWindowLogic(const ProgramPorts& ports);
    // With a suite of its own in place of the program's tests (the run sequence alone).
    MainWindowLogic(const ProgramPorts& ports, TestSuite& suite);

    void Created();
    // A click on a button, a caption label or a menu item; an error it raises is shown, not passed on.
    void Click(Control control);
    // Whether the window may close now; during a run it closes once the run has returned.
    bool CloseQuery();

    void StartClick();
    void StopClick();
    void ResetResults();
    void ShowTotal();
    // Shows the processor's name and clock in the status line; returns the clock measured, in MHz.
    double ShowCpuLine();
    // Adds the run just ended to the results history; a failure is shown in a box, the results stay.
    void AppendRunToHistory(double clockMHz);

    void ToggleCaption(Control caption);
    void TotalCaptionClick();
    void CheckAllClick();
    void ClearAllClick();
    void EnvironmentClick();
    void ManualClick();
    void VersionClick();
    void ExitClick();
    // Runs the all-core tests with one copy per usable processor, adds them to the history as a run of
    // their own and shows them in the Results window.
    void AllCoresClick();
    // Runs the all-core tests among `tests` with `copies` copies each (0: one per usable processor) and
    // adds them to the history as a run of their own; returns whether that run was added.
    bool RunAllCores(const TestSet& tests, int copies);

    ResultStore& Store() { return store_; }
    bool Running() const { return running_; }

private:
    void Dispatch(Control control);
    void RunTests();
    void PrepareDiskDataIfNeeded();
    void RunTest(const TestEntry& test);
    void EndRunAfterError(const QString& text);
    bool AppendToHistory(const RunRecord& run);

    ProgramPorts ports_;
    ResultStore store_;
    ConditionsRecorder conditions_{ports_.machine.conditions, ports_.clock, store_};
    Random random_;
    ProgramTests programTests_;
    TestSuite& tests_;
    Report report_;
    bool running_ = false;
    bool closePending_ = false;
};
