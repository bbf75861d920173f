/*
 * Shows nothing: opening the window and telling it of a changed history each leave one log line.
 */
#pragma once

#include "fake/EventLog.h"
#include "ports/ui/ResultsWindow.h"

class FakeResultsWindow : public ResultsWindow {
public:
    explicit FakeResultsWindow(EventLog& log) : log_(log) {}
    void Open() override { log_.Add(QStringLiteral("results open")); }
    void HistoryChanged() override { log_.Add(QStringLiteral("results history changed")); }

private:
    EventLog& log_;
};
