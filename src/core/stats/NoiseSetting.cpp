/*
 * Turns a noise threshold written in percent into the fraction the verdicts use, and falls back to
 * DefaultNoise where the stored text gives none.
 */
#include "core/stats/NoiseSetting.h"

#include "core/stats/MedianComparison.h"

namespace {

constexpr double MostNoisePercent = 50;

}  // namespace

std::optional<double> NoiseFromPercent(const QString& text) {
    bool ok = false;
    const double percent = text.trimmed().toDouble(&ok);
    // The range test is negated so that a parsed NaN fails it too; 0 and 50 both pass.
    if (!ok || !(percent >= 0 && percent <= MostNoisePercent)) return std::nullopt;
    return percent / 100;
}

double NoiseSetting(const SettingsStore& settings) {
    return NoiseFromPercent(settings.ReadString(QStringLiteral("Results"), QStringLiteral("Noise"), QString()))
        .value_or(DefaultNoise);
}
