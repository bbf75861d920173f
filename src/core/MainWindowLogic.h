#pragma once

#include "core/ProgramPorts.h"
#include "core/RoutineSuite.h"
#include "core/RunState.h"
#include "core/engine/RunEngine.h"
#include "core/engine/RunListener.h"
#include "core/engine/TestChoice.h"
#include "core/report/Report.h"

// The main window's behaviour: start-up, the buttons and menu commands, and how a run shows on the window.
// The engine runs the tests; this class chooses them by the check boxes and shows the engine's events.
class MainWindowLogic : public RunListener {
public:
    explicit MainWindowLogic(const ProgramPorts& ports);
    // With a suite of its own in place of the program's tests (the run sequence alone).
    MainWindowLogic(const ProgramPorts& ports, RoutineSuite& suite);

    void Created();
    // A click on a button, a caption label or a menu item; an error it raises is shown, not passed on.
    void Click(Control control);
    // Whether the window may close now; during a run it closes once the run has returned.
    bool CloseQuery();

    void StartClick();
    void StopClick() { engine_.RequestStop(); }
    void ReportClick();
    void ShowTotal();
    // Shows the processor's name and clock in the status line; returns the clock measured, in MHz.
    double ShowCpuLine();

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

    RunState& Store() { return engine_.State(); }
    bool Running() const { return running_; }

    void RunStarting(const RunStart& start) override;
    void RunStarted(const RunStart& start) override;
    void TestStarting(const TestEntry* test) override;
    void TestFinished(const TestEntry& test, const RunState& state) override;
    void Notice(const QString& text, BoxIcon icon) override { ports_.window.boxes.Show(text, icon); }
    void TestsEnded(const TestsEnd& end, const RunState& state) override;
    void RunEnded(const RunEnd& end, const RunState& state) override;

private:
    // The tests the check boxes tick, read when the run reaches each.
    class CheckBoxChoice : public TestChoice {
    public:
        explicit CheckBoxChoice(const Controls& controls) : controls_(controls) {}
        bool Chosen(TestId test) const override;

    private:
        const Controls& controls_;
    };

    void Dispatch(Control control);
    void ResetResults();
    void ShowResult(const TestEntry& test, const RunState& state);
    void ShowRunEnd(bool complete);
    void ShowFailure(const QString& text);
    void ShowStatus(const QString& text);

    ProgramPorts ports_;
    DrawingWindow drawingWindow_{ports_.window.controls, ports_.drawing};
    RunEngine engine_;
    CheckBoxChoice ticked_{ports_.window.controls};
    Report report_;
    bool running_ = false;
    bool closePending_ = false;
};
