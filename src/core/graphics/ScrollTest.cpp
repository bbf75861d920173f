/*
 * Runs the scrolling text test through the platform's ports and shows its time. The stage and the
 * memo are made ready before StartTiming, FillScrollBox does the measured work, and
 * EndTimingOnDisplay closes the time under the same test id. LeaveScrollStage is handed to OnStage
 * as the way back to the normal window.
 */
#include "core/graphics/GraphicsTests.h"

#include "core/TickClock.h"
#include "core/graphics/ScrollLines.h"

void GraphicsTests::ScrollTest() {
    OnStage(
        [this] {
            stage_.ApplyGeometry();
            const int clientHeight = p_.stage.ClientHeight();
            p_.memo.Place(0, 0, p_.stage.ClientWidth(), clientHeight);
            stage_.EnterStage();
            p_.controls.SetEnabled(Control::ScrollBox, true);
            p_.controls.SetVisible(Control::ScrollBox, true);
            p_.memo.SetAlign(MemoAlign::Client);
            p_.memo.Clear();
            p_.memo.Refresh();
            // Messages left by showing and aligning the memo are handled here, ahead of the clock.
            p_.frame.ProcessMessages();
            StartTiming(store_.Time(TestId::Scroll), p_.clock);
            FillScrollBox();
            EndTimingOnDisplay(store_.Time(TestId::Scroll));
        },
        &GraphicsTests::LeaveScrollStage);
    // Shown after OnStage has returned, so writing the result is not part of the timed work.
    ShowResult(EntryOf(TestId::Scroll).Result(), store_.Time(TestId::Scroll));
}

void GraphicsTests::FillScrollBox() {
    for (int size : ScrollLines::PhaseSizes) {
        p_.memo.SetFontSize(size);
        for (int count = ScrollLines::PassesPerPhase; count > 0; --count) {
            // One append and one scroll step per line; over all sizes and passes that is 5 x 100 x
            // 5 = 2500 of each.
            for (const QString& line : ScrollLines::Lines) {
                p_.memo.AppendLine(line);
                p_.memo.ScrollPicture(1, 1);
            }
        }
        // Keeps the lines of one font size out of the next phase.
        p_.memo.Clear();
    }
}

void GraphicsTests::LeaveScrollStage(WindowSize saved) {
    p_.controls.SetEnabled(Control::ScrollBox, false);
    p_.controls.SetVisible(Control::ScrollBox, false);
    p_.memo.SetAlign(MemoAlign::Bottom);
    stage_.LeaveStage();
    // CentreWindow reads the window's size, so the saved size must be set first.
    stage_.RestoreWindowSize(saved);
    stage_.CentreWindow();
}
