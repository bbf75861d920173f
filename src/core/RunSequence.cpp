#include "core/HandlerErrors.h"
#include "core/MainWindowLogic.h"
#include "core/PreciseHints.h"
#include "core/SecondsText.h"
#include "core/history/RunFromStore.h"

#include <QCoreApplication>
#include <QTime>

#include <exception>

void MainWindowLogic::ResetResults() {
    store_.times.fill(TestTime{});
    store_.totalTime = store_.writeSeconds = store_.readSeconds = 0;
    for (const TestEntry& test : WindowTests) ports_.window.controls.SetText(test.Result(), QString());
    ports_.window.controls.SetText(Control::TotalResult, QString());
    ClearPreciseHints(ports_.window.controls);
    store_.stopped = false;
    store_.finishedWorkers = 0;
    store_.processorCount = 0;
    random_.Seed(static_cast<std::uint32_t>(QTime::currentTime().msecsSinceStartOfDay()));
    ports_.window.frame.RepaintNow();
    ports_.window.frame.ProcessMessages();
}

void MainWindowLogic::ShowTotal() {
    ports_.window.controls.SetText(Control::TotalResult, SecondsText(store_.totalTime));
    ShowTotalHint(ports_.window.controls, store_);
    ports_.window.frame.RepaintNow();
    ports_.window.frame.ProcessMessages();
}

void MainWindowLogic::StopClick() { store_.stopped = true; }

void MainWindowLogic::StartClick() {
    running_ = true;
    try {
        ResetResults();
        conditions_.Begin();
        int checked = 0;
        bool locationFailed = false;
        for (const TestEntry& test : WindowTests) checked += ports_.window.controls.IsChecked(test.CheckBox()) ? 1 : 0;
        if (checked == 0) {
            store_.stopped = true;
            ports_.window.boxes.Show(
                QCoreApplication::translate("RunSequence", "計測指示がありません。計測を中止します。"), BoxIcon::Error);
        } else {
            store_.stopped = false;
            tests_.DiskCheck();
            locationFailed = store_.stopped;
        }
        ports_.window.controls.SetEnabled(Control::StartButton, false);
        ports_.window.controls.SetEnabled(Control::ReportButton, false);
        ports_.window.controls.SetEnabled(Control::StopButton, true);
        ports_.window.controls.SetFocus(Control::StopButton);
        ports_.window.controls.SetFontColor(Control::StatusLine, FontColor::Blue);
        ports_.window.controls.SetText(Control::StatusLine, QString());
        ports_.window.frame.RepaintNow();
        ports_.window.frame.ProcessMessages();

        // Writing the memory data to a work location that just failed the check would only raise a
        // second, rawer error after the check's own message.
        if (!locationFailed) tests_.PrepareMemoryData();
        RunTests();
        ShowTotal();
        ports_.window.controls.SetFontColor(Control::StatusLine, FontColor::Black);
        ports_.window.controls.SetText(Control::StatusLine,
                                       QCoreApplication::translate("RunSequence", "Measuring completion."));
        const bool complete = !store_.stopped;
        ports_.window.boxes.Show(complete ? QCoreApplication::translate(
                                                "RunSequence", "計測が終了しました。Reportボタンで結果が保存されます。")
                                          : QCoreApplication::translate("RunSequence", "計測を中止しました。"),
                                 BoxIcon::Information);
        ports_.window.controls.SetEnabled(Control::StartButton, true);
        ports_.window.controls.SetEnabled(Control::ReportButton, complete);
        ports_.window.controls.SetEnabled(Control::StopButton, false);
        ports_.window.controls.SetFocus(complete ? Control::ReportButton : Control::StartButton);
        tests_.RemoveWorkFiles();
    } catch (const std::exception& error) {
        EndRunAfterError(ErrorText(error));
    }
    conditions_.End();
    const double clockMHz = ShowCpuLine();
    if (AnyTestFinished(store_)) AppendRunToHistory(clockMHz);
    running_ = false;
    if (closePending_) ports_.window.frame.Close();
}

void MainWindowLogic::RunTests() {
    bool diskDataPrepared = false;
    for (const TestEntry& test : WindowTests) {
        if (test.needsDiskData && !diskDataPrepared) {
            PrepareDiskDataIfNeeded();
            diskDataPrepared = true;
        }
        if (!store_.stopped && ports_.window.controls.IsChecked(test.CheckBox())) RunTest(test);
    }
}

void MainWindowLogic::PrepareDiskDataIfNeeded() {
    bool needed = false;
    for (const TestEntry& test : WindowTests)
        needed |= test.needsDiskData && ports_.window.controls.IsChecked(test.CheckBox());
    if (store_.stopped || !needed) return;
    ports_.window.controls.SetText(Control::StatusLine,
                                   QCoreApplication::translate("RunSequence", "Data semi-Bicchu for measuring."));
    ports_.window.frame.RepaintNow();
    ports_.window.frame.ProcessMessages();
    tests_.PrepareDiskData();
}

void MainWindowLogic::RunTest(const TestEntry& test) {
    if (test.pauseMs > 0) ports_.clock.SleepMs(test.pauseMs);
    ports_.window.controls.SetText(Control::StatusLine, QCoreApplication::translate("TestCatalog", test.status));
    if (test.redCaption) ports_.window.controls.SetFontColor(test.Caption(), FontColor::Red);
    ports_.window.frame.RepaintNow();
    store_.finishedWorkers = 0;
    conditions_.BeforeTest();
    tests_.Run(test.id);
    conditions_.AfterTest(test.id);
    TestTime& time = store_.Time(test.id);
    time.finished = true;
    ShowPreciseHint(ports_.window.controls, test, store_);
    store_.totalTime += time.elapsed;
    if (test.redCaption) ports_.window.controls.SetFontColor(test.Caption(), FontColor::WindowText);
    ShowTotal();
}

// An error inside a run ends it like a stopped run, after its text is shown; the work files go.
void MainWindowLogic::EndRunAfterError(const QString& text) {
    store_.stopped = true;
    for (const TestEntry& test : WindowTests)
        ports_.window.controls.SetFontColor(test.Caption(), FontColor::WindowText);
    ports_.window.controls.SetFontColor(Control::StatusLine, FontColor::Black);
    ports_.window.controls.SetText(Control::StatusLine,
                                   QCoreApplication::translate("RunSequence", "Measuring completion."));
    ports_.window.boxes.Show(text, BoxIcon::Error);
    ports_.window.controls.SetEnabled(Control::StartButton, true);
    ports_.window.controls.SetEnabled(Control::ReportButton, false);
    ports_.window.controls.SetEnabled(Control::StopButton, false);
    ports_.window.controls.SetFocus(Control::StartButton);
    try {
        tests_.RemoveWorkFiles();
    } catch (const std::exception&) {
        // the first error is the one the user needs to see; removal is best effort here
    }
}
