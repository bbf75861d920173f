#pragma once

#include "core/RunState.h"
#include "core/TimedPartWatcher.h"
#include "ports/machine/Clock.h"
#include "ports/machine/ConditionsSource.h"

// Reads the conditions of a run into the store: the facts at its start, and the changing ones before
// and after each test's routine and its timed parts, never inside a timed part.
class ConditionsRecorder : public TimedPartWatcher {
public:
    ConditionsRecorder(ConditionsSource& source, const Clock& clock, RunState& store)
        : source_(source), clock_(clock), store_(store) {}
    void Begin();
    void BeforeTest();
    // The processor time other processes used, in CPUs: over the routine's timed parts where it told them,
    // else over the whole routine.
    void AfterTest(TestId test);
    void End();

    void TimedPartStarts() override;
    void TimedPartEnded(std::int64_t ns) override;

private:
    void Take(const ConditionsSample& sample);
    // Adds what other processes used between two samples to the test's figures.
    void AddOthers(const ConditionsSample& before, const ConditionsSample& after, double wallSeconds);

    ConditionsSource& source_;
    const Clock& clock_;
    RunState& store_;
    ConditionsSample start_;
    ConditionsSample beforeTest_;
    std::int64_t beforeTestNs_ = 0;
    ConditionsSample partStart_;
    // summed over the timed parts of the current test
    int parts_ = 0;
    bool othersKnown_ = true;
    double othersSeconds_ = 0;
    double wallSeconds_ = 0;
    double timeResolution_ = 0;
    int processors_ = 0;
};
