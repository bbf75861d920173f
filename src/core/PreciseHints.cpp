#include "core/PreciseHints.h"

#include "core/PreciseText.h"
#include "core/TestWork.h"

namespace {

constexpr double NsPerSecond = 1e9;

// TestRows and TestWorks list the tests in the same order.
const TestWork& WorkOf(const TestRow& row) { return TestWorks[static_cast<std::size_t>(&row - TestRows.data())]; }

}  // namespace

void ShowPreciseHint(Controls& controls, const TestRow& row, const ResultStore& store) {
    const TestWork& work = WorkOf(row);
    const double seconds = static_cast<double>((store.*row.record).PreciseNs) / NsPerSecond;
    controls.SetHint(row.result, PreciseHint(seconds, RateOf(work, seconds), QString::fromLatin1(work.unit), QLocale()));
}

void ShowTotalHint(Controls& controls, const ResultStore& store) {
    std::int64_t totalNs = 0;
    for (const TestRow& row : TestRows)
        if ((store.*row.record).Finished) totalNs += (store.*row.record).PreciseNs;
    controls.SetHint(Control::KAll, PreciseSecondsText(static_cast<double>(totalNs) / NsPerSecond, QLocale()));
}

void ClearPreciseHints(Controls& controls) {
    for (const TestRow& row : TestRows) controls.SetHint(row.result, QString());
    controls.SetHint(Control::KAll, QString());
}
