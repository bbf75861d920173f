#include "cli/ProgressControls.h"

#include "core/TestRows.h"
#include "core/TestWork.h"

void ProgressControls::SetText(Control control, const QString& text) {
    window_.SetText(control, text);
    for (std::size_t row = 0; row < TestRows.size(); ++row) {
        if (TestRows[row].result != control) continue;
        if (!text.isEmpty() && !hasResult_[row]) ++finished_;
        hasResult_[row] = !text.isEmpty();
    }
    const int row = RunningRow();
    if (control == Control::LFill && running_ && !text.isEmpty() && row >= 0)
        console_.Status(QString::fromLatin1(TestWorks[static_cast<std::size_t>(row)].name), text, finished_, total_);
}

void ProgressControls::SetFontColor(Control control, FontColor color) {
    window_.SetFontColor(control, color);
    if (control != Control::LFill) return;
    if (color == FontColor::Blue) running_ = true;
    if (color == FontColor::Black) {
        running_ = false;
        console_.EndStatus();
    }
}

int ProgressControls::RunningRow() const {
    for (std::size_t row = 0; row < TestRows.size(); ++row)
        if (!hasResult_[row] && window_.IsChecked(TestRows[row].checkBox)) return static_cast<int>(row);
    return -1;
}
