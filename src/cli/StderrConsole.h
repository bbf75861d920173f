#pragma once

#include "ports/ui/ProgressOutput.h"

// Standard error as the command line's status line: one line per test as it starts, or on a terminal a
// progress bar redrawn in place; messages in between. Quiet keeps only the errors.
class StderrConsole : public ProgressOutput {
public:
    explicit StderrConsole(bool quiet);
    ~StderrConsole() override;

    void Status(const QString& test, const QString& status, int finished, int total) override;
    void Note(const QString& text) override;
    void Error(const QString& text) override;
    void EndStatus() override;

private:
    void Write(const QString& text);

    bool quiet_;
    bool terminal_;
    bool barShown_ = false;
};
