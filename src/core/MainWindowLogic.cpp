#include "core/MainWindowLogic.h"

#include "core/HandlerErrors.h"

MainWindowLogic::MainWindowLogic(const ProgramPorts& ports) : MainWindowLogic(ports, programTests_) {}

MainWindowLogic::MainWindowLogic(const ProgramPorts& ports, TestSuite& suite)
    : ports_(ports),
      programTests_(ports, store_, random_),
      tests_(suite),
      report_(ports.window, ports.location, ports.machine, ports.desktop, ports.reportFile, store_) {}

void MainWindowLogic::Created() {
    ResetResults();
    ShowCpuLine();
    store_.fileNumber = random_.Draw(1000);
}

void MainWindowLogic::Click(Control control) {
    RunHandler(ports_.window.boxes, [this, control] { Dispatch(control); });
}

void MainWindowLogic::Dispatch(Control control) {
    if (control.Which() == Control::RowCaption) return ToggleCaption(control);
    switch (control.Which()) {
    case Control::StartButton: return StartClick();
    case Control::StopButton: return StopClick();
    case Control::ReportButton: return report_.ReportClick();
    case Control::TotalCaption: return TotalCaptionClick();
    case Control::CheckAllCommand: return CheckAllClick();
    case Control::ClearAllCommand: return ClearAllClick();
    case Control::EnvironmentCommand: return EnvironmentClick();
    case Control::ManualCommand: return ManualClick();
    case Control::VersionCommand: return VersionClick();
    case Control::CompareRunsCommand: return ports_.dialogs.results.Open();
    case Control::AllCoresCommand: return AllCoresClick();
    case Control::ExitCommand: return ExitClick();
    default: return;
    }
}

bool MainWindowLogic::CloseQuery() {
    if (!running_) return true;
    closePending_ = true;
    return false;
}
