#pragma once

#include "core/history/RunRecord.h"

#include <QString>

#include <optional>

enum class RunKind {
    Window,    // the main window's tests, in their fixed order
    AllCores,  // the all-core tests, a run of their own
};

struct RunStart {
    RunKind kind = RunKind::Window;
    bool warmup = false;  // neither stored nor part of the results
};

// How the tests of a run ended, before the work files go.
struct TestsEnd {
    RunKind kind = RunKind::Window;
    bool complete = false;  // no stop, no failure: every chosen test ran
    QString failure = {};   // the error that ended the run; empty when none did
};

// The run is over: its work files are gone and its record, when a test finished, is built and stored.
struct RunEnd {
    RunKind kind = RunKind::Window;
    bool warmup = false;
    bool complete = false;
    double clockMHz = 0;                   // measured after the run, as the record keeps it
    std::optional<RunRecord> record = {};  // when at least one test finished
    bool stored = false;                   // the record is in the results store
    QString storeFailure = {};             // why the store did not take it
};
