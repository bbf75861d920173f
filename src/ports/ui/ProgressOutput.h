#pragma once

#include <QString>

// Where a run without a window reports what it is doing.
class ProgressOutput {
public:
    virtual ~ProgressOutput() = default;
    // The test now running, and how many tests of the whole series have finished.
    virtual void Status(const QString& test, const QString& status, int finished, int total) = 0;
    // A remark (a skipped test, where the report went); left out when quiet.
    virtual void Note(const QString& text) = 0;
    virtual void Error(const QString& text) = 0;
    // The run's status is over: what follows starts on a fresh line.
    virtual void EndStatus() = 0;
};
