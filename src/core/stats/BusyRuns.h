#pragma once

#include "core/history/RunRecord.h"
#include "core/stats/VerdictRules.h"

// Whether a run's figure of the test was spoiled by the machine's load, so that the verdicts leave it out: other
// programs used more than rules.maxBusy CPUs during its timed part, or the run started with a load average above
// the processor count. Unknown load counts as idle. Never busy with rules.includeBusy.
bool LeftOutAsBusy(const RunRecord& run, const TestResult& test, const VerdictRules& rules);
