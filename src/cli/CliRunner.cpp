#include "cli/CliRunner.h"

#include "core/TestRows.h"

bool CliRunner::Run(const Plan& plan) {
    for (std::size_t row = 0; row < TestRows.size(); ++row) p_.controls.SetChecked(TestRows[row].checkBox, plan.tests[row]);
    for (int run = 0; run < plan.repeat; ++run) {
        form_.BAllClick();
        if (form_.Store().StopCode != StopCodeProceed) return false;
        if (plan.report) form_.Click(Control::BRep);
    }
    return true;
}
