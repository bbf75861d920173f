/*
 * Starts runs through the engine and shows their progress in the main window. The two click
 * handlers hold running_ set for the length of the engine's call; the event methods clear old
 * results, switch the buttons, show each test's status and time, and close the run with a message.
 * Most of this applies to window runs alone: an all-core run touches only the message boxes and
 * the results dialog.
 */
#include "core/CpuLine.h"
#include "core/MainWindowLogic.h"
#include "core/PreciseHints.h"
#include "core/SecondsText.h"
#include "core/conditions/RunWarnings.h"

#include <QCoreApplication>

// The window's side of a run: the engine runs the ticked tests, the events below show it.
void MainWindowLogic::StartClick() {
    // Set before the engine is entered, because messages are processed during the run and other
    // handlers can be called in the middle of it.
    running_ = true;
    engine_.RunWindowTests(RunPlan{.tests = ticked_});
    running_ = false;
    // A close asked for during the run is carried out here, once the engine has returned and
    // running_ is false again.
    if (closePending_) ports_.window.frame.Close();
}

void MainWindowLogic::AllCoresClick() {
    if (running_) return;  // the window's own run is processing messages
    TestSet all{};
    all.fill(true);
    // Every flag is set, so the choice itself leaves no test out; RunAllCores is what limits the
    // run to the all-core tests.
    const FixedChoice allCores(all);
    running_ = true;
    engine_.RunAllCores(RunPlan{.tests = allCores});
    running_ = false;
}

// Labels and hints are emptied together, so that no precise time of an earlier run stays behind a
// blank label.
void MainWindowLogic::ResetResults() {
    for (const TestEntry& test : WindowTests) ports_.window.controls.SetText(test.Result(), QString());
    ports_.window.controls.SetText(Control::TotalResult, QString());
    ClearPreciseHints(ports_.window.controls);
    ports_.window.frame.RepaintNow();
    ports_.window.frame.ProcessMessages();
}

void MainWindowLogic::ShowTotal() {
    ports_.window.controls.SetText(Control::TotalResult, SecondsText(Store().totalTime));
    ShowTotalHint(ports_.window.controls, Store());
    ports_.window.frame.RepaintNow();
    ports_.window.frame.ProcessMessages();
}

// Repaints but processes no messages; a caller that wants them processed does so itself, as
// TestStarting does.
void MainWindowLogic::ShowStatus(const QString& text) {
    ports_.window.controls.SetText(Control::StatusLine, text);
    ports_.window.frame.RepaintNow();
}

// The all-core tests run outside the window: they leave its controls alone.
void MainWindowLogic::RunStarting(const RunStart& start) {
    if (start.kind == RunKind::Window) ResetResults();
}

// The old results are already cleared in RunStarting; this step turns the window over to the run,
// with Stop as the one enabled button of the three.
void MainWindowLogic::RunStarted(const RunStart& start) {
    if (start.kind != RunKind::Window) return;
    ports_.window.controls.SetEnabled(Control::StartButton, false);
    ports_.window.controls.SetEnabled(Control::ReportButton, false);
    ports_.window.controls.SetEnabled(Control::StopButton, true);
    // Stop is enabled first, since a disabled control cannot normally take the focus.
    ports_.window.controls.SetFocus(Control::StopButton);
    ports_.window.controls.SetFontColor(Control::StatusLine, FontColor::Blue);
    ports_.window.controls.SetText(Control::StatusLine, QString());
    ports_.window.frame.RepaintNow();
    ports_.window.frame.ProcessMessages();
}

// A null test announces the preparation of data instead of a test, so the pointer must be checked
// before it is used.
void MainWindowLogic::TestStarting(const TestEntry* test) {
    if (test == nullptr) {
        ShowStatus(QCoreApplication::translate("RunSequence", "Data semi-Bicchu for measuring."));
        return ports_.window.frame.ProcessMessages();
    }
    if (!InWindow(*test)) return;
    ports_.window.controls.SetText(Control::StatusLine, QCoreApplication::translate("TestCatalog", test->status));
    // Only tests with redCaption change colour here, and TestFinished sets the same ones back.
    if (test->redCaption) ports_.window.controls.SetFontColor(test->Caption(), FontColor::Red);
    ports_.window.frame.RepaintNow();
}

// Shows the time in tenths first, then the precise hint behind it, and refreshes the total after
// each window test, so the total grows as the run goes on.
void MainWindowLogic::TestFinished(const TestEntry& test, const RunState& state) {
    if (!InWindow(test)) return;
    ShowResult(test, state);
    ShowPreciseHint(ports_.window.controls, test, state);
    if (test.redCaption) ports_.window.controls.SetFontColor(test.Caption(), FontColor::WindowText);
    ShowTotal();
}

// The Integer test only processes messages after its result; every other test also repaints first.
void MainWindowLogic::ShowResult(const TestEntry& test, const RunState& state) {
    ports_.window.controls.SetText(test.Result(), SecondsText(state.Time(test.id).elapsed));
    if (test.id != TestId::Integer) ports_.window.frame.RepaintNow();
    ports_.window.frame.ProcessMessages();
}

void MainWindowLogic::TestsEnded(const TestsEnd& end, const RunState&) {
    if (end.kind != RunKind::Window) return;
    // A failure replaces the normal ending: the total is not refreshed, and the error box appears
    // instead of the completion message.
    if (!end.failure.isEmpty()) return ShowFailure(end.failure);
    ShowTotal();
    ShowRunEnd(end.complete);
}

namespace {

// The status line's text at the end of a run is the same either way; its English tells the two apart.
QString RunEndStatus(bool complete) {
    return complete ? QCoreApplication::translate("RunSequence", "Measuring completion.")
                    : QCoreApplication::translate("RunSequence", "Measuring completion.", "the run was stopped");
}

}  // namespace

// Both endings use the same steps; `complete` picks the message and decides whether a report can
// be made.
void MainWindowLogic::ShowRunEnd(bool complete) {
    ports_.window.controls.SetFontColor(Control::StatusLine, FontColor::Black);
    ports_.window.controls.SetText(Control::StatusLine, RunEndStatus(complete));
    ports_.window.boxes.Show(
        complete ? QCoreApplication::translate("RunSequence", "計測が終了しました。Reportボタンで結果が保存されます。")
                 : QCoreApplication::translate("RunSequence", "計測を中止しました。"),
        BoxIcon::Information);
    ports_.window.controls.SetEnabled(Control::StartButton, true);
    ports_.window.controls.SetEnabled(Control::ReportButton, complete);
    ports_.window.controls.SetEnabled(Control::StopButton, false);
    // The focus goes to a button that was just enabled: Report after a complete run, Start after a
    // stopped one.
    ports_.window.controls.SetFocus(complete ? Control::ReportButton : Control::StartButton);
}

// An error inside a run ends it like a stopped run, after its text is shown.
void MainWindowLogic::ShowFailure(const QString& text) {
    // The event does not say which test failed, and its caption may still be red, so all of them
    // are set back.
    for (const TestEntry& test : WindowTests)
        ports_.window.controls.SetFontColor(test.Caption(), FontColor::WindowText);
    ports_.window.controls.SetFontColor(Control::StatusLine, FontColor::Black);
    ports_.window.controls.SetText(Control::StatusLine, RunEndStatus(false));
    ports_.window.boxes.Show(text, BoxIcon::Error);
    ports_.window.controls.SetEnabled(Control::StartButton, true);
    ports_.window.controls.SetEnabled(Control::ReportButton, false);
    ports_.window.controls.SetEnabled(Control::StopButton, false);
    ports_.window.controls.SetFocus(Control::StartButton);
}

void MainWindowLogic::RunEnded(const RunEnd& end, const RunState& state) {
    if (end.kind == RunKind::Window) {
        // The CPU line takes the place of whatever the status line held, with the clock speed
        // reported for this run.
        ports_.window.controls.SetText(Control::StatusLine, CpuLine(ports_.machine.cpu.Name(), end.clockMHz));
        // Needs the run's record, as the warnings are worked out from it; without warnings the
        // total's hint is left unchanged.
        if (end.record) ShowWarningsHint(ports_.window.controls, state, WarningLines(WarningsOf(*end.record), true));
    }
    if (!end.storeFailure.isEmpty()) ports_.window.boxes.Show(end.storeFailure, BoxIcon::Error);
    // The dialog is told of the new run before it may be opened below, and only when the run was
    // really stored.
    if (end.stored) ports_.dialogs.results.HistoryChanged();
    // An all-core run leaves no figures in the main window, so the results dialog is opened to
    // show them.
    if (end.stored && end.kind == RunKind::AllCores) ports_.dialogs.results.Open();
}
