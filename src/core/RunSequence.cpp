#include "core/HandlerErrors.h"
#include "core/PreciseHints.h"
#include "core/SecondsText.h"
#include "core/TFMain.h"
#include "core/history/RunFromStore.h"

#include <QTime>

#include <exception>

void TFMain::ResetResults() {
    store_.times.fill(TestTime{});
    store_.totalTime = store_.writeSeconds = store_.readSeconds = 0;
    for (const TestEntry& test : TestCatalog) p_.controls.SetText(test.Result(), QString());
    p_.controls.SetText(Control::TotalResult, QString());
    ClearPreciseHints(p_.controls);
    store_.stopped = false;
    store_.finishedWorkers = 0;
    store_.processorCount = 0;
    random_.Seed(static_cast<std::uint32_t>(QTime::currentTime().msecsSinceStartOfDay()));
    p_.frame.RepaintNow();
    p_.frame.ProcessMessages();
}

void TFMain::ShowTotal() {
    p_.controls.SetText(Control::TotalResult, SecondsText(store_.totalTime));
    ShowTotalHint(p_.controls, store_);
    p_.frame.RepaintNow();
    p_.frame.ProcessMessages();
}

void TFMain::BStopClick() { store_.stopped = true; }

void TFMain::BAllClick() {
    running_ = true;
    try {
        ResetResults();
        int checked = 0;
        bool locationFailed = false;
        for (const TestEntry& test : TestCatalog) checked += p_.controls.IsChecked(test.CheckBox()) ? 1 : 0;
        if (checked == 0) {
            store_.stopped = true;
            p_.boxes.Show(QStringLiteral("計測指示がありません。計測を中止します。"), BoxIcon::Error);
        } else {
            store_.stopped = false;
            tests_.DiskCheck();
            locationFailed = store_.stopped;
        }
        p_.controls.SetEnabled(Control::StartButton, false);
        p_.controls.SetEnabled(Control::ReportButton, false);
        p_.controls.SetEnabled(Control::StopButton, true);
        p_.controls.SetFocus(Control::StopButton);
        p_.controls.SetFontColor(Control::StatusLine, FontColor::Blue);
        p_.controls.SetText(Control::StatusLine, QString());
        p_.frame.RepaintNow();
        p_.frame.ProcessMessages();

        // Writing the memory data to a work location that just failed the check would only raise a
        // second, rawer error after the check's own message.
        if (!locationFailed) tests_.PrepareMemoryData();
        RunTests();
        ShowTotal();
        p_.controls.SetFontColor(Control::StatusLine, FontColor::Black);
        p_.controls.SetText(Control::StatusLine, QStringLiteral("Measuring completion."));
        const bool complete = !store_.stopped;
        p_.boxes.Show(complete ? QStringLiteral("計測が終了しました。Reportボタンで結果が保存されます。")
                               : QStringLiteral("計測を中止しました。"),
                      BoxIcon::Information);
        p_.controls.SetEnabled(Control::StartButton, true);
        p_.controls.SetEnabled(Control::ReportButton, complete);
        p_.controls.SetEnabled(Control::StopButton, false);
        p_.controls.SetFocus(complete ? Control::ReportButton : Control::StartButton);
        tests_.RemoveWorkFiles();
    } catch (const std::exception& error) {
        EndRunAfterError(ErrorText(error));
    }
    const double clockMHz = ShowCpuLine();
    if (AnyTestFinished(store_)) AppendRunToHistory(clockMHz);
    running_ = false;
    if (closePending_) p_.frame.Close();
}

void TFMain::RunTests() {
    bool diskDataPrepared = false;
    for (const TestEntry& test : TestCatalog) {
        if (test.needsDiskData && !diskDataPrepared) {
            PrepareDiskDataIfNeeded();
            diskDataPrepared = true;
        }
        if (!store_.stopped && p_.controls.IsChecked(test.CheckBox())) RunTest(test);
    }
}

void TFMain::PrepareDiskDataIfNeeded() {
    bool needed = false;
    for (const TestEntry& test : TestCatalog) needed |= test.needsDiskData && p_.controls.IsChecked(test.CheckBox());
    if (store_.stopped || !needed) return;
    p_.controls.SetText(Control::StatusLine, QStringLiteral("Data semi-Bicchu for measuring."));
    p_.frame.RepaintNow();
    p_.frame.ProcessMessages();
    tests_.PrepareDiskData();
}

void TFMain::RunTest(const TestEntry& test) {
    if (test.pauseMs > 0) p_.clock.SleepMs(test.pauseMs);
    p_.controls.SetText(Control::StatusLine, QString::fromUtf8(test.status));
    if (test.redCaption) p_.controls.SetFontColor(test.Caption(), FontColor::Red);
    p_.frame.RepaintNow();
    store_.finishedWorkers = 0;
    tests_.Run(test.id);
    TestTime& time = store_.Time(test.id);
    time.finished = true;
    ShowPreciseHint(p_.controls, test, store_);
    store_.totalTime += time.elapsed;
    if (test.redCaption) p_.controls.SetFontColor(test.Caption(), FontColor::WindowText);
    ShowTotal();
}

// An error inside a run ends it like a stopped run, after its text is shown; the work files go.
void TFMain::EndRunAfterError(const QString& text) {
    store_.stopped = true;
    for (const TestEntry& test : TestCatalog) p_.controls.SetFontColor(test.Caption(), FontColor::WindowText);
    p_.controls.SetFontColor(Control::StatusLine, FontColor::Black);
    p_.controls.SetText(Control::StatusLine, QStringLiteral("Measuring completion."));
    p_.boxes.Show(text, BoxIcon::Error);
    p_.controls.SetEnabled(Control::StartButton, true);
    p_.controls.SetEnabled(Control::ReportButton, false);
    p_.controls.SetEnabled(Control::StopButton, false);
    p_.controls.SetFocus(Control::StartButton);
    try {
        tests_.RemoveWorkFiles();
    } catch (const std::exception&) {
        // the first error is the one the user needs to see; removal is best effort here
    }
}
