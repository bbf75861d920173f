/*
 * Times how long the memo takes to append and scroll lines of text at growing font sizes.
 * ScrollTest lays the memo over the stage and empties it, and only then starts the clock around
 * FillScrollBox. OnStage, shared with the paint-box tests, calls LeaveScrollStage whether the work
 * ends or fails.
 */
#include "core/graphics/GraphicsRoutines.h"

#include "core/TickClock.h"
#include "core/graphics/ScrollLines.h"

void GraphicsRoutines::ScrollTest() {
    OnStage(
        [this] {
            stage_.ApplyGeometry();
            const int clientHeight = drawing_.stage.ClientHeight();
            drawing_.memo.Place(0, 0, drawing_.stage.ClientWidth(), clientHeight);
            stage_.EnterStage();
            window_.controls.SetEnabled(Control::ScrollBox, true);
            window_.controls.SetVisible(Control::ScrollBox, true);
            drawing_.memo.SetAlign(MemoAlign::Client);
            drawing_.memo.Clear();
            drawing_.memo.Refresh();
            // Pending window messages are handled before the clock starts, so that the setup does
            // not count in the time.
            window_.frame.ProcessMessages();
            StartTiming(store_.Time(TestId::Scroll), clock_, store_.timedPartWatcher);
            FillScrollBox();
            EndTimingOnDisplay(store_.Time(TestId::Scroll));
        },
        &GraphicsRoutines::LeaveScrollStage);
}

// Five sizes, 100 passes and five lines make 2500 appended lines, each followed by its own scroll
// step.
void GraphicsRoutines::FillScrollBox() {
    for (int size : ScrollLines::PhaseSizes) {
        drawing_.memo.SetFontSize(size);
        for (int count = ScrollLines::PassesPerPhase; count > 0; --count) {
            for (const QString& line : ScrollLines::Lines) {
                drawing_.memo.AppendLine(line);
                drawing_.memo.ScrollPicture(1, 1);
            }
        }
        // Each size starts on an empty box; this clearing is part of the timed work.
        drawing_.memo.Clear();
    }
}

void GraphicsRoutines::LeaveScrollStage(WindowSize saved) {
    window_.controls.SetEnabled(Control::ScrollBox, false);
    window_.controls.SetVisible(Control::ScrollBox, false);
    drawing_.memo.SetAlign(MemoAlign::Bottom);
    // The size is restored before centring, as the centre depends on it.
    stage_.LeaveStage();
    stage_.RestoreWindowSize(saved);
    stage_.CentreWindow();
}
