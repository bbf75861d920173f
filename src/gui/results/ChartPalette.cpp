/*
 * Colours a chart and its axes from a palette and derives an outline from a fill; the colours are
 * taken at the call, so a later palette change needs another one.
 */
#include "gui/results/ChartPalette.h"

#include <QAbstractAxis>
#include <QChart>

namespace {

constexpr int DarkBelow = 128;  // a background's lightness under this reads as dark
constexpr int OutlineShade = 160;

}  // namespace

void FollowPalette(QChart* chart, const QPalette& palette) {
    chart->setBackgroundBrush(palette.color(QPalette::Base));
    chart->setTitleBrush(palette.color(QPalette::Text));
    // Only axes the chart already holds are reached, so they must be added before this call.
    for (QAbstractAxis* axis : chart->axes()) {
        axis->setLabelsColor(palette.color(QPalette::Text));
        axis->setTitleBrush(palette.color(QPalette::Text));
        axis->setLinePenColor(palette.color(QPalette::Mid));
        axis->setGridLineColor(palette.color(QPalette::Midlight));
    }
}

QPen OutlinePen(const QColor& fill, const QPalette& palette) {
    const bool dark = palette.color(QPalette::Base).lightness() < DarkBelow;
    // The factor 160 multiplies or divides the fill's brightness by 1.6.
    return QPen(dark ? fill.lighter(OutlineShade) : fill.darker(OutlineShade), 1);
}
