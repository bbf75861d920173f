/*
 * Passes control changes on to the window and reads the run's progress from them: filled row
 * results count the finished tests, the status line's colour marks start and end, and its text
 * becomes the console's status.
 */
#include "cli/ProgressControls.h"

#include "core/TestCatalog.h"

void ProgressControls::SetText(Control control, const QString& text) {
    window_.SetText(control, text);
    if (control.Which() == Control::RowResult) {
        const std::size_t row = TestOfControl(control)->Index();
        // Only the step from empty to filled counts, so a result written twice counts once.
        // Clearing a row keeps finished_ and lets the row count again.
        if (!text.isEmpty() && !hasResult_[row]) ++finished_;
        hasResult_[row] = !text.isEmpty();
    }
    const TestEntry* running = RunningTest();
    if (control == Control::TotalResult && !text.isEmpty() && onTestFinished) onTestFinished();
    if (control == Control::StatusLine && running_ && !text.isEmpty() && running != nullptr)
        console_.Status(QString::fromLatin1(running->name), text, finished_, total_);
}

void ProgressControls::SetFontColor(Control control, FontColor color) {
    window_.SetFontColor(control, color);
    if (control != Control::StatusLine) return;
    if (color == FontColor::Blue) {
        running_ = true;
        ended_ = false;
    }
    if (color == FontColor::Black) {
        running_ = false;
        ended_ = true;
        console_.EndStatus();
    }
}

const TestEntry* ProgressControls::RunningTest() const {
    for (const TestEntry& test : WindowTests)
        if (!hasResult_[test.Index()] && window_.IsChecked(test.CheckBox())) return &test;
    return nullptr;
}

bool ProgressControls::IsChecked(Control control) const {
    const bool testBox = control.Which() == Control::RowCheckBox;
    // Once a stop is requested the test boxes read as unticked, while RunningTest asks the window
    // itself and still sees the ticks.
    return window_.IsChecked(control) && !(testBox && stopRequested && stopRequested());
}
