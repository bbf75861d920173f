/*
 * Looks up catalog entries by key or by control and works out rates. The pointers returned lead
 * into the constant catalog, so callers never free them.
 */
#include "core/TestCatalog.h"

const TestEntry* FindTest(const QString& key) {
    for (const TestEntry& test : TestCatalog)
        if (key == QLatin1String(test.key)) return &test;
    return nullptr;
}

const TestEntry* TestOfControl(Control control) {
    if (!control.IsRowControl() || control.Row() >= static_cast<int>(WindowTestCount)) return nullptr;
    return &TestCatalog[static_cast<std::size_t>(control.Row())];
}

double RateOf(const TestEntry& test, double seconds) {
    if (seconds <= 0) return 0;
    // An Integer test of 2 s counts as 20 tenths: 100,000,000 / 20 / 25 gives 200,000.
    const double unitsPerSecond = test.rateTime == RateTime::InTenths ? 10 : 1;
    return test.work / (seconds * unitsPerSecond) / test.divisor;
}
