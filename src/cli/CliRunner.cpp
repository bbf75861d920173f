/*
 * Ticks the selected window tests once, then repeats a run that takes the form's Start click first
 * and the all-core tests second. A run that returns false ends the series, and a warm-up that ends
 * this way keeps the measured runs from starting.
 */
#include "cli/CliRunner.h"

#include "core/TestCatalog.h"

namespace {

bool AnyOf(const TestSet& tests, bool inWindow) {
    for (const TestEntry& test : TestCatalog)
        if (tests[test.Index()] && InWindow(test) == inWindow) return true;
    return false;
}

}  // namespace

bool CliRunner::RunOnce(const Plan& plan, bool report) {
    if (stopRequested && stopRequested()) return false;
    if (AnyOf(plan.tests, true)) {
        form_.StartClick();
        if (form_.Store().stopped) return false;
        if (report) form_.Click(Control::ReportButton);
    }
    // With no all-core test selected this is true without calling RunAllCores, so a plan of window
    // tests alone still counts as complete.
    return !AnyOf(plan.tests, false) || form_.RunAllCores(plan.tests, plan.copies);
}

bool CliRunner::WarmUp(const Plan& plan) {
    if (plan.history) plan.history->SetRecording(false);
    bool complete = true;
    for (int run = 0; run < plan.warmup && complete; ++run) complete = RunOnce(plan, false);
    // Recording comes back on even when the warm-up stopped early.
    if (plan.history) plan.history->SetRecording(true);
    return complete;
}

bool CliRunner::Run(const Plan& plan) {
    for (const TestEntry& test : WindowTests) controls_.SetChecked(test.CheckBox(), plan.tests[test.Index()]);
    if (!WarmUp(plan)) return false;
    for (int run = 0; run < plan.repeat; ++run)
        if (!RunOnce(plan, plan.report)) return false;
    return true;
}
