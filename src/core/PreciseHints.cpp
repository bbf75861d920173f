#include "core/PreciseHints.h"

#include "core/PreciseText.h"

namespace {

constexpr double NsPerSecond = 1e9;

}  // namespace

void ShowPreciseHint(Controls& controls, const TestEntry& test, const ResultStore& store) {
    const double seconds = static_cast<double>(store.Time(test.id).preciseNs) / NsPerSecond;
    controls.SetHint(test.Result(), PreciseHint(seconds, RateOf(test, seconds), QString::fromLatin1(test.unit), QLocale()));
}

void ShowTotalHint(Controls& controls, const ResultStore& store) {
    std::int64_t totalNs = 0;
    for (const TestTime& time : store.times)
        if (time.finished) totalNs += time.preciseNs;
    controls.SetHint(Control::TotalResult, PreciseSecondsText(static_cast<double>(totalNs) / NsPerSecond, QLocale()));
}

void ClearPreciseHints(Controls& controls) {
    for (const TestEntry& test : WindowTests) controls.SetHint(test.Result(), QString());
    controls.SetHint(Control::TotalResult, QString());
}
