#pragma once

#include "core/RunState.h"
#include "core/TestCatalog.h"
#include "core/engine/RunEvents.h"
#include "ports/ui/MessageBoxes.h"

// What the engine tells those who show a run: the main window and the command line. The events of one run
// come in this order: RunStarting, RunStarted, then per test TestStarting and TestFinished (the disk data's
// preparation is a step of its own, without a test), TestsEnded, RunEnded; a Notice may come at any time.
// `state` is the engine's, valid during the call.
class RunListener {
public:
    virtual ~RunListener() = default;
    // The results of the last run are cleared; the checks come next.
    virtual void RunStarting(const RunStart& start) = 0;
    // The checks are done (they may have stopped the run): the tests come next.
    virtual void RunStarted(const RunStart& start) = 0;
    // A test's routine, or with `test` null the disk data's preparation, begins after its pause.
    virtual void TestStarting(const TestEntry* test) = 0;
    virtual void TestFinished(const TestEntry& test, const RunState& state) = 0;
    // A message for the user, as the window shows it in a box.
    virtual void Notice(const QString& text, BoxIcon icon) = 0;
    virtual void TestsEnded(const TestsEnd& end, const RunState& state) = 0;
    virtual void RunEnded(const RunEnd& end, const RunState& state) = 0;
};
