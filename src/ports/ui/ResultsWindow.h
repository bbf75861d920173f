#pragma once

// The window that lists and compares the saved runs; it reads the history itself.
class ResultsWindow {
public:
    virtual ~ResultsWindow() = default;
    // Shows the window, or raises it when it is open already.
    virtual void Open() = 0;
    // A run was added to the history: an open window reads it again.
    virtual void HistoryChanged() = 0;
};
