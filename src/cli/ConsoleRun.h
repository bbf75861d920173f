#pragma once

#include "core/TestCatalog.h"
#include "core/engine/RunListener.h"
#include "ports/ui/MessageBoxes.h"
#include "ports/ui/ProgressOutput.h"

#include <QList>

#include <functional>
#include <mutex>
#include <optional>

// The command line's view of the engine's runs: progress and messages on the console, and the runs for the
// results. The runs so far and the run in progress can be taken from another thread, so that a program
// ending at once still prints and keeps the tests that had finished.
class ConsoleRun : public RunListener, public MessageBoxes {
public:
    // `tests` the chosen tests, of which `testsInSeries` will run in all, over `runs` runs (warm-ups included).
    ConsoleRun(ProgressOutput& console, const TestSet& tests, int testsInSeries, int runs = 1)
        : console_(console), tests_(tests), total_(testsInSeries), runsInSeries_(runs) {}
    // Turns an error's text into the lines the command line prints.
    std::function<QString(const QString&)> explain;
    // The run in progress as a record of its finished tests; asked after each test.
    std::function<std::optional<RunRecord>()> recordSoFar;
    // After each complete run that is not a warm-up (the Report command).
    std::function<void()> afterCompleteRun;

    void RunStarting(const RunStart& start) override { warmup_ = start.warmup; }
    void RunStarted(const RunStart&) override {}
    void TestStarting(const TestEntry* test) override;
    void TestFinished(const TestEntry& test, const RunState& state) override;
    void Notice(const QString& text, BoxIcon icon) override;
    void TestsEnded(const TestsEnd& end, const RunState& state) override;
    void RunEnded(const RunEnd& end, const RunState& state) override;

    // The Report command's messages, as the engine's.
    void Show(const QString& text, BoxIcon icon) override { Notice(text, icon); }

    bool ErrorShown() const { return errorShown_; }
    // Whether the store refused a run, or could not be reached.
    bool StoreFailed() const { return storeFailed_; }
    struct Runs {
        QList<RunRecord> ended;               // every run measured, warm-ups left out
        std::optional<RunRecord> inProgress;  // the tests of the run in progress that finished
    };
    // The runs so far; once called, nothing is added any more. Safe from any thread.
    Runs Close();

private:
    QString Named(const char* test) const;
    void ShowError(const QString& text);

    ProgressOutput& console_;
    TestSet tests_;
    int total_;
    int runsInSeries_;
    int finished_ = 0;
    bool warmup_ = false;
    bool errorShown_ = false;
    bool storeFailed_ = false;
    std::mutex mutex_;
    QList<RunRecord> runs_;
    std::optional<RunRecord> inProgress_;
    bool closed_ = false;
};
