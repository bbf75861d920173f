/*
 * Judges a test's figure by two strict limits: a load of 8 on 8 processors still passes, 8.1 does
 * not.
 */
#include "core/stats/BusyRuns.h"

bool LeftOutAsBusy(const RunRecord& run, const TestResult& test, const VerdictRules& rules) {
    if (rules.includeBusy) return false;
    const double load = run.conditions.loadAverage;
    const int processors = run.machine.processorCount;
    return test.othersCpu > rules.maxBusy || (load >= 0 && processors > 0 && load > processors);
}
