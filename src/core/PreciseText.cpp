/*
 * Formats precise times and rates in the given locale; PreciseHint joins the two.
 */
#include "core/PreciseText.h"

#include <cmath>

namespace {
constexpr int SignificantDigits = 4;
}

QString PreciseSecondsText(double seconds, const QLocale& locale) {
    return locale.toString(seconds, 'f', 4) + QStringLiteral(" s");
}

QString RateText(double rate, const QLocale& locale) {
    // Zero and below have no usable logarithm, so they are answered first.
    if (rate <= 0) return locale.toString(0);
    const int integerDigits = static_cast<int>(std::floor(std::log10(rate))) + 1;
    const int decimals = SignificantDigits - integerDigits;
    if (decimals >= 0) return locale.toString(rate, 'f', decimals);
    // Too large for decimals: 22,163 has 5 integer digits, so decimals is -1 and step 10; 2216.3
    // rounds to 2216, shown as 22,160.
    const double step = std::pow(10.0, -decimals);
    return locale.toString(static_cast<qlonglong>(std::llround(rate / step)) * static_cast<qlonglong>(step));
}

QString PreciseHint(double seconds, double rate, const QString& unit, const QLocale& locale) {
    return PreciseSecondsText(seconds, locale) + QStringLiteral(" · ") + RateText(rate, locale) + QLatin1Char(' ') +
           unit;
}
