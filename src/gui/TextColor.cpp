/*
 * Measures the contrast of two colours from their luminance and uses it to lighten a text colour
 * step by step on a dark background.
 */
#include "gui/TextColor.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double ReadableContrast = 4.5;
constexpr int LighteningSteps = 20;

double Linear(int channel) {
    const double value = channel / 255.0;
    return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& color) {
    const QColor rgb = color.toRgb();
    return 0.2126 * Linear(rgb.red()) + 0.7152 * Linear(rgb.green()) + 0.0722 * Linear(rgb.blue());
}

// The grey 128, 128, 128 has a luminance near 0.22, which gives about 5.3 against black and just
// under 4 against white, so it counts as light.
bool IsDark(const QColor& background) { return Contrast(background, Qt::black) < Contrast(background, Qt::white); }

QColor Mixed(const QColor& color, const QColor& with, double share) {
    const QColor from = color.toRgb();
    const auto channel = [share](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * share)); };
    return QColor(channel(from.red(), with.red()), channel(from.green(), with.green()),
                  channel(from.blue(), with.blue()));
}

}  // namespace

double Contrast(const QColor& one, const QColor& other) {
    const double a = Luminance(one);
    const double b = Luminance(other);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor ReadableOn(const QColor& color, const QColor& background) {
    if (!IsDark(background)) return color;
    // Step 0 tries the colour itself and step 20 is pure white. White has more than 4.5 on a
    // background that counts as dark, so the first step that reads well, the least change of
    // colour, is found here.
    for (int step = 0; step <= LighteningSteps; ++step) {
        const QColor lighter = Mixed(color, Qt::white, static_cast<double>(step) / LighteningSteps);
        if (Contrast(lighter, background) >= ReadableContrast) return lighter;
    }
    return Qt::white;
}
