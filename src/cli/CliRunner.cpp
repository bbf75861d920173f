#include "cli/CliRunner.h"

#include "core/TestCatalog.h"

bool CliRunner::WarmUp(const Plan& plan) {
    if (plan.history) plan.history->SetRecording(false);
    bool complete = true;
    for (int run = 0; run < plan.warmup && complete; ++run) {
        form_.StartClick();
        complete = !form_.Store().stopped;
    }
    if (plan.history) plan.history->SetRecording(true);
    return complete;
}

bool CliRunner::Run(const Plan& plan) {
    for (const TestEntry& test : TestCatalog) controls_.SetChecked(test.CheckBox(), plan.tests[test.Index()]);
    if (!WarmUp(plan)) return false;
    for (int run = 0; run < plan.repeat; ++run) {
        if (stopRequested && stopRequested()) return false;
        form_.StartClick();
        if (form_.Store().stopped) return false;
        if (plan.report) form_.Click(Control::ReportButton);
    }
    return true;
}
