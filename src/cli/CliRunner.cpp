#include "cli/CliRunner.h"

#include "core/TestCatalog.h"

bool CliRunner::Run(const Plan& plan) {
    for (const TestEntry& test : TestCatalog) controls_.SetChecked(test.CheckBox(), plan.tests[test.Index()]);
    for (int run = 0; run < plan.repeat; ++run) {
        if (stopRequested && stopRequested()) return false;
        form_.StartClick();
        if (form_.Store().stopped) return false;
        if (plan.report) form_.Click(Control::ReportButton);
    }
    return true;
}
