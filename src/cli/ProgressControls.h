#pragma once

#include "core/TestCatalog.h"

#include "ports/ui/Controls.h"
#include "ports/ui/ProgressOutput.h"

#include <functional>
#include <utility>

// The main window's controls as a run without a window uses them: every call still reaches the window's
// controls (the window shows only for the drawing tests), and the status line and the result labels also
// feed the progress output. Once a stop is requested, no test's box reads as ticked any more: the run
// sequence asks right before each test, so no further test starts.
class ProgressControls : public Controls {
public:
    ProgressControls(Controls& window, ProgressOutput& console, int testsInSeries)
        : window_(window), console_(console), total_(testsInSeries) {}
    std::function<bool()> stopRequested;
    // After each test, once its time is in the total.
    std::function<void()> onTestFinished;
    // Whether a run has ended (its status line turned black) since the last call: the next box is the
    // window's end-of-run message.
    bool TakeRunEnd() { return std::exchange(ended_, false); }

    void SetText(Control control, const QString& text) override;
    void SetFontColor(Control control, FontColor color) override;
    bool IsChecked(Control control) const override;
    void SetChecked(Control control, bool checked) override { window_.SetChecked(control, checked); }
    void SetEnabled(Control control, bool enabled) override { window_.SetEnabled(control, enabled); }
    void SetVisible(Control control, bool visible) override { window_.SetVisible(control, visible); }
    void SetFocus(Control control) override { window_.SetFocus(control); }
    void SetHint(Control control, const QString& text) override { window_.SetHint(control, text); }

private:
    // The first ticked test without a result yet: the one the status line is about.
    const TestEntry* RunningTest() const;

    Controls& window_;
    ProgressOutput& console_;
    int total_;
    int finished_ = 0;
    bool running_ = false;  // between the status line turning blue (a run starts) and black (it ends)
    bool ended_ = false;
    TestSet hasResult_{};
};
