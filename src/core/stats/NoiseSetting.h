#pragma once

#include "ports/files/SettingsStore.h"

#include <optional>

// The noise threshold of the verdicts as a fraction: the setting Results/Noise in percent (2 when it is not
// a number from 0 to 50).
double NoiseSetting(const SettingsStore& settings);
// A threshold in percent as the command line's --noise and the setting give it; nullopt when it is none.
std::optional<double> NoiseFromPercent(const QString& text);
