#include "cli/ConsoleRun.h"

#include <QCoreApplication>

#include <algorithm>

// The test as the progress names it: "run 3/10 · Memory" where the series holds several runs.
QString ConsoleRun::Named(const char* test) const {
    QString name = QString::fromLatin1(test);
    if (runsInSeries_ < 2) return name;
    const int run = std::min(finished_ / std::max(1, total_ / runsInSeries_) + 1, runsInSeries_);
    return QCoreApplication::translate("Cli", "run %1/%2 · %3").arg(run).arg(runsInSeries_).arg(name);
}

void ConsoleRun::TestStarting(const TestEntry* test) {
    if (test != nullptr)
        return console_.Status(Named(test->name), QCoreApplication::translate("TestCatalog", test->status), finished_,
                               total_);
    // the disk data's preparation belongs to the first disk test that follows
    for (const TestEntry& next : WindowTests)
        if (next.needsDiskData && tests_[next.Index()])
            return console_.Status(Named(next.name),
                                   QCoreApplication::translate("RunSequence", "Data semi-Bicchu for measuring."),
                                   finished_, total_);
}

void ConsoleRun::TestFinished(const TestEntry&, const RunState&) {
    ++finished_;
    if (warmup_ || !recordSoFar) return;
    std::optional<RunRecord> record = recordSoFar();
    const std::lock_guard<std::mutex> lock(mutex_);
    if (!closed_) inProgress_ = std::move(record);
}

void ConsoleRun::Notice(const QString& text, BoxIcon icon) {
    if (icon == BoxIcon::Error) return ShowError(text);
    console_.Note(text);
}

void ConsoleRun::ShowError(const QString& text) {
    errorShown_ = true;
    console_.Error(QStringLiteral("TAVORN Lite: ") + (explain ? explain(text) : text));
}

void ConsoleRun::TestsEnded(const TestsEnd& end, const RunState&) {
    console_.EndStatus();
    if (!end.failure.isEmpty()) ShowError(end.failure);
}

// A store that cannot take the run is named even when quiet; the results stand and are printed all the same,
// and the exit code changes only when the store is required.
void ConsoleRun::RunEnded(const RunEnd& end, const RunState&) {
    storeFailed_ = storeFailed_ || !end.storeFailure.isEmpty();
    if (!end.storeFailure.isEmpty())
        console_.Error(QStringLiteral("tavorn-lite-cli: ") +
                       QString(end.storeFailure).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        inProgress_.reset();
        if (!closed_ && end.record && !end.warmup) runs_.append(*end.record);
    }
    if (end.complete && !end.warmup && end.kind == RunKind::Window && afterCompleteRun) afterCompleteRun();
}

ConsoleRun::Runs ConsoleRun::Close() {
    const std::lock_guard<std::mutex> lock(mutex_);
    closed_ = true;
    return {runs_, inProgress_};
}
