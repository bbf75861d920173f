/*
 * Routes clicks on the main window to their handlers and joins the engine, the report and the
 * window. The object registers itself as the engine's listener, so progress comes back through the
 * listener methods. The engine owns the run state, and the report is built on that same state.
 */
#include "core/MainWindowLogic.h"

#include "core/HandlerErrors.h"

namespace {

EnginePorts EnginePortsOf(const ProgramPorts& ports) {
    return {ports.clock, ports.machine, ports.location, &ports.store, ports.identity};
}

}  // namespace

// Members are built in the order the class declares them: the drawing window before the engine
// that takes its address, and the engine before the report that takes its state.
MainWindowLogic::MainWindowLogic(const ProgramPorts& ports)
    : ports_(ports),
      engine_(EnginePortsOf(ports), RoutinePorts{ports_.window.frame, ports_.clock, ports_.threads, ports_.copies,
                                                 ports_.location, &drawingWindow_}),
      report_(ports.window.boxes, ports.location, ports.machine, ports.desktop, ports.reportFile, engine_.State()) {
    engine_.AddListener(*this);
}

MainWindowLogic::MainWindowLogic(const ProgramPorts& ports, RoutineSuite& suite)
    : ports_(ports),
      engine_(EnginePortsOf(ports), suite),
      report_(ports.window.boxes, ports.location, ports.machine, ports.desktop, ports.reportFile, engine_.State()) {
    engine_.AddListener(*this);
}

void MainWindowLogic::Created() {
    ResetResults();
    ShowCpuLine();
    Store().fileNumber = engine_.Randomness().Draw(1000);
}

void MainWindowLogic::Click(Control control) {
    // The control is captured by value, and an exception from its handler ends in an error box.
    RunHandler(ports_.window.boxes, [this, control] { Dispatch(control); });
}

void MainWindowLogic::Dispatch(Control control) {
    // Row captions go to one handler, which needs the whole control to tell the rows apart.
    if (control.Which() == Control::RowCaption) return ToggleCaption(control);
    switch (control.Which()) {
    case Control::StartButton: return StartClick();
    case Control::StopButton: return StopClick();
    case Control::ReportButton: return ReportClick();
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

void MainWindowLogic::ReportClick() {
    if (report_.ReportClick()) ports_.window.controls.SetFocus(Control::StartButton);
}

bool MainWindowLogic::CloseQuery() {
    if (!running_) return true;
    // The refusal is remembered so that the window can close once the run has returned.
    closePending_ = true;
    return false;
}

bool MainWindowLogic::CheckBoxChoice::Chosen(TestId test) const {
    const TestEntry& entry = EntryOf(test);
    // The window test comes first, so a check box is read only for tests that belong to the
    // window.
    return InWindow(entry) && controls_.IsChecked(entry.CheckBox());
}
