/*
 * Builds the hint texts from the nanosecond times in the run state and sets them on the result
 * labels and the total. The text comes from PreciseText; this code picks the times and adds the
 * lines below them.
 */
#include "core/PreciseHints.h"

#include "core/PreciseText.h"
#include "core/memdisk/DiskFigure.h"

namespace {

constexpr double NsPerSecond = 1e9;

// Sums in whole nanoseconds and converts once, so no rounding error builds up from test to test.
// Unfinished tests add nothing.
QString TotalHint(const RunState& store) {
    std::int64_t totalNs = 0;
    for (const TestTime& time : store.times)
        if (time.finished) totalNs += time.preciseNs;
    return PreciseSecondsText(static_cast<double>(totalNs) / NsPerSecond, QLocale());
}

}  // namespace

void ShowPreciseHint(Controls& controls, const TestEntry& test, const RunState& store) {
    const double seconds = static_cast<double>(store.Time(test.id).preciseNs) / NsPerSecond;
    QString hint = PreciseHint(seconds, RateOf(test, seconds), QString::fromLatin1(test.unit), QLocale());
    if (store.Time(test.id).stored == StoredForm::Compressed) hint += QLatin1Char('\n') + NotADiskFigure();
    controls.SetHint(test.Result(), hint);
}

void ShowTotalHint(Controls& controls, const RunState& store) {
    controls.SetHint(Control::TotalResult, TotalHint(store));
}

void ShowWarningsHint(Controls& controls, const RunState& store, const QString& warnings) {
    // The hint is set as one text, so the total's time is built again above the warnings.
    if (!warnings.isEmpty()) controls.SetHint(Control::TotalResult, TotalHint(store) + QLatin1Char('\n') + warnings);
}

void ClearPreciseHints(Controls& controls) {
    for (const TestEntry& test : WindowTests) controls.SetHint(test.Result(), QString());
    controls.SetHint(Control::TotalResult, QString());
}
