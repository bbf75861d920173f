#include "core/PreciseHints.h"
#include "core/SecondsText.h"
#include "core/TFMain.h"
#include "core/TestRows.h"
#include "core/history/RunFromStore.h"

#include <QTime>

#include <exception>
#include <functional>

namespace {

constexpr int PauseBeforeTestMs = 1000;
constexpr Control ResultLabelsInResetOrder[] = {
    Control::KCalc, Control::KTrig, Control::KWrite3, Control::KRead3, Control::KSquare, Control::KCircle,
    Control::KTriangle, Control::KText, Control::KScroll, Control::KAll, Control::KMemory,
};

struct RowPlan {
    int row;
    int pauseMs;
    const char* status;
    bool redCaption;
    std::function<void()> routine;
};

}  // namespace

void TFMain::ResetResults() {
    for (const TestRow& row : TestRows) store_.*row.record = TTestTime{};
    store_.TotalTime = store_.WriteSeconds = store_.ReadSeconds = 0;
    for (Control label : ResultLabelsInResetOrder) p_.controls.SetText(label, QString());
    ClearPreciseHints(p_.controls);
    store_.StopCode = StopCodeProceed;
    store_.DoneCount = 0;
    store_.ProcessorCount = 0;
    random_.Seed(static_cast<std::uint32_t>(QTime::currentTime().msecsSinceStartOfDay()));
    p_.frame.RepaintNow();
    p_.frame.ProcessMessages();
}

void TFMain::ShowTotal() {
    p_.controls.SetText(Control::KAll, SecondsText(store_.TotalTime));
    ShowTotalHint(p_.controls, store_);
    p_.frame.RepaintNow();
    p_.frame.ProcessMessages();
}

void TFMain::BStopClick() { store_.StopCode = StopCodeStopped; }

void TFMain::BAllClick() {
    running_ = true;
    try {
        ResetResults();
        int checked = 0;
        bool locationFailed = false;
        for (const TestRow& row : TestRows) checked += p_.controls.IsChecked(row.checkBox) ? 1 : 0;
        if (checked == 0) {
            store_.StopCode = StopCodeStopped;
            p_.boxes.Show(QStringLiteral("計測指示がありません。計測を中止します。"), BoxIcon::Error);
        } else {
            store_.StopCode = StopCodeProceed;
            tests_.DiskCheck();
            locationFailed = store_.StopCode != StopCodeProceed;
        }
        p_.controls.SetEnabled(Control::BAll, false);
        p_.controls.SetEnabled(Control::BRep, false);
        p_.controls.SetEnabled(Control::BStop, true);
        p_.controls.SetFocus(Control::BStop);
        p_.controls.SetFontColor(Control::LFill, FontColor::Blue);
        p_.controls.SetText(Control::LFill, QString());
        p_.frame.RepaintNow();
        p_.frame.ProcessMessages();

        // Writing the memory data to a work location that just failed the check would only raise a
        // second, rawer error after the check's own message.
        if (!locationFailed) tests_.PrepareMemoryData();
        RunTests();
        ShowTotal();
        p_.controls.SetFontColor(Control::LFill, FontColor::Black);
        p_.controls.SetText(Control::LFill, QStringLiteral("Measuring completion."));
        const bool complete = store_.StopCode == StopCodeProceed;
        p_.boxes.Show(complete ? QStringLiteral("計測が終了しました。Reportボタンで結果が保存されます。")
                               : QStringLiteral("計測を中止しました。"),
                      BoxIcon::Information);
        p_.controls.SetEnabled(Control::BAll, true);
        p_.controls.SetEnabled(Control::BRep, complete);
        p_.controls.SetEnabled(Control::BStop, false);
        p_.controls.SetFocus(complete ? Control::BRep : Control::BAll);
        tests_.RemoveWorkFiles();
    } catch (const std::exception& error) {
        EndRunAfterError(QString::fromStdString(error.what()));
    }
    const double clockMHz = ShowCpuLine();
    if (AnyTestFinished(store_)) AppendRunToHistory(clockMHz);
    running_ = false;
    if (closePending_) p_.frame.Close();
}

void TFMain::RunTests() {
    const auto runRow = [this](const RowPlan& plan) {
        const TestRow& row = TestRows[plan.row];
        if (store_.StopCode != StopCodeProceed || !p_.controls.IsChecked(row.checkBox)) return;
        if (plan.pauseMs > 0) p_.clock.SleepMs(plan.pauseMs);
        p_.controls.SetText(Control::LFill, QString::fromUtf8(plan.status));
        if (plan.redCaption) p_.controls.SetFontColor(row.caption, FontColor::Red);
        p_.frame.RepaintNow();
        plan.routine();
        (store_.*row.record).Finished = true;
        ShowPreciseHint(p_.controls, row, store_);
        store_.TotalTime += (store_.*row.record).Elapsed;
        if (plan.redCaption) p_.controls.SetFontColor(row.caption, FontColor::WindowText);
        ShowTotal();
    };
    const char* drawing = "Drawing ability measure.";
    runRow({0, PauseBeforeTestMs, "CPU Integer operation is being measured.", true, [this] {
                store_.DoneCount = 0;
                tests_.StartCalc();
                tests_.CalcTest();
            }});
    runRow({1, PauseBeforeTestMs, "CPU Floating decimal operation is being measured.", true, [this] {
                store_.DoneCount = 0;
                tests_.StartRoot();
                tests_.TrigTest();
            }});
    runRow({2, PauseBeforeTestMs, drawing, false, [this] { tests_.SquareTest(); }});
    runRow({3, PauseBeforeTestMs, drawing, false, [this] { tests_.CircleTest(); }});
    runRow({4, PauseBeforeTestMs, drawing, false, [this] { tests_.TriangleTest(); }});
    runRow({5, PauseBeforeTestMs, drawing, false, [this] { tests_.TextTest(); }});
    runRow({6, PauseBeforeTestMs, drawing, false, [this] { tests_.ScrollTest(); }});
    runRow({7, 0, "Memory transfer ability measuring.", true, [this] { tests_.MemoryTest(); }});
    const bool diskTests = p_.controls.IsChecked(Control::CheckBox9) || p_.controls.IsChecked(Control::CheckBox10);
    if (store_.StopCode == StopCodeProceed && diskTests) {
        p_.controls.SetText(Control::LFill, QStringLiteral("Data semi-Bicchu for measuring."));
        p_.frame.RepaintNow();
        p_.frame.ProcessMessages();
        tests_.PrepareDiskData();
    }
    runRow({8, 0, "HDD Writing ability measure.", true, [this] { tests_.WriteTest(); }});
    runRow({9, 0, "HDD Reading ability measure.", true, [this] { tests_.ReadTest(); }});
}

// An error inside a run ends it like a stopped run, after its text is shown; the work files go.
void TFMain::EndRunAfterError(const QString& text) {
    store_.StopCode = StopCodeStopped;
    for (const TestRow& row : TestRows) p_.controls.SetFontColor(row.caption, FontColor::WindowText);
    p_.controls.SetFontColor(Control::LFill, FontColor::Black);
    p_.controls.SetText(Control::LFill, QStringLiteral("Measuring completion."));
    p_.boxes.Show(text, BoxIcon::Error);
    p_.controls.SetEnabled(Control::BAll, true);
    p_.controls.SetEnabled(Control::BRep, false);
    p_.controls.SetEnabled(Control::BStop, false);
    p_.controls.SetFocus(Control::BAll);
    try {
        tests_.RemoveWorkFiles();
    } catch (const std::exception&) {
        // the first error is the one the user needs to see; removal is best effort here
    }
}
