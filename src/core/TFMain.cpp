/*
 * Sets up the main form's logic and routes its clicks to their handlers. Click passes each one
 * through RunHandler to Dispatch. The tests and the report share one result store, and running_
 * and closePending_ link closing the window with a run in progress.
 */
#include "core/TFMain.h"

#include "core/HandlerErrors.h"

TFMain::TFMain(const ProgramPorts& ports) : TFMain(ports, programTests_) {}

// programTests_ is built even when another suite is passed in; tests_ refers to the suite that was
// given.
TFMain::TFMain(const ProgramPorts& ports, TestSuite& suite)
    : ports_(ports),
      programTests_(ports, store_, random_),
      tests_(suite),
      report_(ports.window, ports.location, ports.machine, ports.desktop, ports.reportFile, store_) {}

void TFMain::FormCreate() {
    ResetResults();
    ShowCpuLine();
    // The work-file counter starts between 0 and 999.
    store_.fileNumber = random_.Draw(1000);
}

void TFMain::Click(Control control) {
    RunHandler(ports_.window.boxes, [this, control] { Dispatch(control); });
}

void TFMain::Dispatch(Control control) {
    // Row captions are handled before the switch because the handler needs the whole control,
    // including its row.
    if (control.Which() == Control::RowCaption) return ToggleCaption(control);
    switch (control.Which()) {
    case Control::StartButton: return BAllClick();
    case Control::StopButton: return BStopClick();
    case Control::ReportButton: return report_.BRepClick();
    case Control::TotalCaption: return LAllClick();
    case Control::CheckAllCommand: return ALLCheck1Click();
    case Control::ClearAllCommand: return ALLClear1Click();
    case Control::EnvironmentCommand: return MSetClick();
    case Control::ManualCommand: return Help1Click();
    case Control::VersionCommand: return MAboutClick();
    case Control::CompareRunsCommand: return ports_.dialogs.results.Open();
    case Control::ExitCommand: return MExitClick();
    default: return;
    }
}

bool TFMain::CloseQuery() {
    if (!running_) return true;
    // The close is refused during a run and only noted.
    closePending_ = true;
    return false;
}
