#include "cli/CliRunner.h"

#include "core/TestCatalog.h"

bool CliRunner::Run(const Plan& plan) {
    bool windowTests = false;
    bool allCoreTests = false;
    for (const TestEntry& test : TestCatalog) (InWindow(test) ? windowTests : allCoreTests) |= plan.tests[test.Index()];
    for (const TestEntry& test : WindowTests) controls_.SetChecked(test.CheckBox(), plan.tests[test.Index()]);
    for (int run = 0; run < plan.repeat; ++run) {
        if (windowTests) {
            form_.StartClick();
            if (form_.Store().stopped) return false;
            if (plan.report) form_.Click(Control::ReportButton);
        }
        if (allCoreTests && !form_.RunAllCores(plan.tests, plan.copies)) return false;
    }
    return true;
}
