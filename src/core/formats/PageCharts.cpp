/*
 * Draws box plots and bar charts as SVG text. Both charts first find the range of their values,
 * choose a scale with round steps from it, then write the opening tag and the axis, and after them
 * one row per box or bar. Everything horizontal goes through the same Scale, so boxes, bars, ticks
 * and the reference line agree. Vertical positions follow from the row number alone, which is why
 * the height is known before a row is written.
 */
#include "core/formats/PageCharts.h"

#include "core/formats/PageFrame.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Lengths here are units of the viewBox, not pixels: the page's style stretches the drawing to the
// width it has.
constexpr double Width = 640;
constexpr double LabelWidth = 180;
constexpr double Left = LabelWidth + 8;
constexpr double Right = Width - 70;  // room for a value's text
constexpr double Top = 8;
// Room below the rows for the tick numbers (14 down) and the unit (29 down).
constexpr double AxisHeight = 34;
constexpr int Ticks = 4;
constexpr qsizetype LongestLabel = 28;

// An axis from `bottom` to `top` in steps of 1, 2 or 5 times a power of ten, about `Ticks` of them.
struct Scale {
    // The defaults, an axis from 0 to 1, serve charts without a positive value; top must stay
    // above bottom, as X divides by their difference.
    double step = 1;
    double bottom = 0;
    double top = 1;
    // On an axis from 0 to 800 the value 400 lies halfway between Left (188) and Right (570), at
    // 379.
    double X(double value) const { return Left + (Right - Left) * (value - bottom) / (top - bottom); }
};

// The span must be above 0 for the logarithm. A span of 730 gives raw 182.5 and power 100, so the
// step is 200. Raw values above twice the power all take 5: a span of 280 gives raw 70 and a step
// of 50, hence six steps rather than four.
double NiceStep(double span) {
    const double raw = span / Ticks;
    const double power = std::pow(10, std::floor(std::log10(raw)));
    for (double factor : {1.0, 2.0})
        if (raw <= factor * power) return factor * power;
    return power * 5;
}

// From 0, as bars need.
Scale ScaleFrom0(double highest) {
    // Written as a negation so that NaN also ends here, before NiceStep takes a logarithm.
    if (!(highest > 0)) return {};
    const double step = NiceStep(highest);
    return {step, 0, std::ceil(highest / step) * step};
}

// Around the values with a margin, so that the boxes' differences show; never below 0.
Scale ScaleAround(double lowest, double highest) {
    if (!(highest > 0)) return {};
    // The margin is 15% of the spread, which counts as at least 2% of the highest value, so that
    // equal values still give a span above 0. For 100 to 120 it is 3, the step 5 and the axis 95
    // to 125.
    const double margin = std::max(highest - lowest, highest * 0.02) * 0.15;
    const double step = NiceStep(highest - lowest + 2 * margin);
    const double bottom = std::max(0.0, std::floor((lowest - margin) / step) * step);
    return {step, bottom, std::max(bottom + step, std::ceil((highest + margin) / step) * step)};
}

// QString::number writes a decimal point whatever the locale, as SVG needs.
QString Coordinate(double value) { return QString::number(value, 'f', 1); }

QString Label(const QString& text, double y) {
    // Cut before escaping, so that an entity such as &amp; is never split; 27 characters and the
    // ellipsis make 28.
    const QString shown = text.size() > LongestLabel ? text.left(LongestLabel - 1) + QChar(0x2026) : text;
    return QStringLiteral("<text x=\"%1\" y=\"%2\" text-anchor=\"end\">%3</text>")
        .arg(Coordinate(LabelWidth), Coordinate(y + 4), Escaped(shown));
}

QString Axis(const Scale& scale, double bottom, const QString& unit) {
    QString svg = QStringLiteral("<g class=\"ticks\">");
    // The half step of slack keeps the last tick when repeated adding has rounded slightly past
    // the top.
    for (double tick = scale.bottom; tick <= scale.top + scale.step / 2; tick += scale.step) {
        const QString x = Coordinate(scale.X(tick));
        svg += QStringLiteral("<line class=\"axis\" x1=\"%1\" x2=\"%1\" y1=\"%2\" y2=\"%3\"/>")
                   .arg(x, Coordinate(Top), Coordinate(bottom));
        svg += QStringLiteral("<text x=\"%1\" y=\"%2\" text-anchor=\"middle\">%3</text>")
                   .arg(x, Coordinate(bottom + 14), QString::number(tick, 'g', 6));
    }
    return svg + QStringLiteral("<text x=\"%1\" y=\"%2\" text-anchor=\"middle\">%3</text></g>")
                     .arg(Coordinate((Left + Right) / 2), Coordinate(bottom + 29), Escaped(unit));
}

// The id goes in as it is and also names the title and description, so it must suit an attribute
// and be unique in the page.
QString Open(const QString& id, const QString& title, const QString& description, double height) {
    return QStringLiteral(
               "<svg viewBox=\"0 0 %1 %2\" role=\"img\" aria-labelledby=\"%3-t %3-d\">"
               "<title id=\"%3-t\">%4</title><desc id=\"%3-d\">%5</desc>")
        .arg(Coordinate(Width), Coordinate(height), id, Escaped(title), Escaped(description));
}

// y is the row's middle. SVG paints in the order written: the box covers the whisker's middle
// part, and the median lies over both.
QString Box(const PageBox& box, const Scale& scale, double y) {
    const BoxFigure& f = box.figure;
    constexpr double Half = 8;
    // a box without spread keeps a visible width
    const double left = scale.X(f.lowerQuartile);
    const double width = std::max(2.0, scale.X(f.upperQuartile) - left);
    return QStringLiteral(
               "<g class=\"%1\"><title>%2</title>"
               "<line class=\"whisker\" x1=\"%3\" x2=\"%4\" y1=\"%5\" y2=\"%5\"/>"
               "<rect class=\"box\" x=\"%6\" y=\"%7\" width=\"%8\" height=\"%9\"/>"
               "<line class=\"median\" x1=\"%10\" x2=\"%10\" y1=\"%7\" y2=\"%11\"/></g>")
        .arg(box.cls, Escaped(box.tip), Coordinate(scale.X(f.min)), Coordinate(scale.X(f.max)), Coordinate(y),
             Coordinate(left), Coordinate(y - Half), Coordinate(width), Coordinate(2 * Half))
        .arg(Coordinate(scale.X(f.median)), Coordinate(y + Half));
}

}  // namespace

QString BoxPlotSvg(const QString& id, const QString& title, const QString& description, const QList<PageBox>& boxes,
                   double referenceValue, const QString& unit) {
    constexpr double Row = 28;
    // Without a reference the largest double gives way to the first box's minimum; if no box ran
    // either, highest stays 0 and ScaleAround returns its default before using it.
    double lowest = referenceValue > 0 ? referenceValue : std::numeric_limits<double>::max();
    double highest = referenceValue;
    for (const PageBox& box : boxes)
        if (box.figure.runs > 0) {
            lowest = std::min(lowest, box.figure.min);
            highest = std::max(highest, box.figure.max);
        }
    const Scale scale = ScaleAround(lowest, highest);
    // Three boxes end at 8 + 3 * 28 = 92, with their middles at 22, 50 and 78.
    const double bottom = Top + Row * static_cast<double>(boxes.size());
    QString svg = Open(id, title, description, bottom + AxisHeight) + Axis(scale, bottom, unit);
    for (qsizetype i = 0; i < boxes.size(); ++i) {
        const double y = Top + Row * (static_cast<double>(i) + 0.5);
        svg += Label(boxes[i].label, y);
        svg += boxes[i].figure.runs > 0 ? Box(boxes[i], scale, y)
                                        : QStringLiteral("<text x=\"%1\" y=\"%2\">did not run</text>")
                                              .arg(Coordinate(Left + 4), Coordinate(y + 4));
    }
    // Drawn last, so that it lies over the boxes; the range began with this value, so the line
    // falls within the axis.
    if (referenceValue > 0)
        svg += QStringLiteral("<line class=\"ref-line\" x1=\"%1\" x2=\"%1\" y1=\"%2\" y2=\"%3\"/>")
                   .arg(Coordinate(scale.X(referenceValue)), Coordinate(Top), Coordinate(bottom));
    return svg + QStringLiteral("</svg>");
}

QString BarChartSvg(const QString& id, const QString& title, const QString& description, const QList<PageBar>& bars,
                    const QString& unit) {
    constexpr double Row = 16;
    double highest = 0;
    for (const PageBar& bar : bars) highest = std::max(highest, bar.value);
    // No bars, or only zeros, leave highest at 0 and give the default axis.
    const Scale scale = ScaleFrom0(highest);
    const double bottom = Top + Row * static_cast<double>(bars.size());
    QString svg = Open(id, title, description, bottom + AxisHeight) + Axis(scale, bottom, unit);
    for (qsizetype i = 0; i < bars.size(); ++i) {
        const double y = Top + Row * (static_cast<double>(i) + 0.5);
        // The bar's right end; its value's text starts 4 further on, in the room kept beyond
        // Right.
        const double end = scale.X(bars[i].value);
        svg += Label(bars[i].label, y);
        svg += QStringLiteral(
                   "<g><title>%1</title><rect class=\"bar %2\" x=\"%3\" y=\"%4\" width=\"%5\" height=\"%6\"/>"
                   "<text x=\"%7\" y=\"%8\">%9</text></g>")
                   .arg(Escaped(bars[i].tip), bars[i].cls, Coordinate(Left), Coordinate(y - Row / 2 + 2),
                        Coordinate(std::max(1.0, end - Left)), Coordinate(Row - 4), Coordinate(end + 4),
                        Coordinate(y + 4), QString::number(bars[i].value, 'f', 1));
    }
    return svg + QStringLiteral("</svg>");
}
