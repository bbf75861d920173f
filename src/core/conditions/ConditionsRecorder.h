#pragma once

#include "core/RunState.h"
#include "ports/machine/Clock.h"
#include "ports/machine/ConditionsSource.h"

// Reads the conditions of a run into the store: the facts at its start, and the changing ones before
// and after each test's routine, never inside its timed part.
class ConditionsRecorder {
public:
    ConditionsRecorder(ConditionsSource& source, const Clock& clock, RunState& store)
        : source_(source), clock_(clock), store_(store) {}
    void Begin();
    void BeforeTest();
    // The processor time other processes used while the routine ran, in CPUs.
    void AfterTest(TestId test);
    void End();

private:
    void Take(const ConditionsSample& sample);

    ConditionsSource& source_;
    const Clock& clock_;
    RunState& store_;
    ConditionsSample start_;
    ConditionsSample beforeTest_;
    std::int64_t beforeTestNs_ = 0;
};
