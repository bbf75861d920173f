/*
 * Draws one box plot per test in a grid, under a common legend, with each series' verdict against
 * the reference and notes on the figures below its chart. Show rebuilds all of it on every call.
 * One index ties the data together: position i in the series, their names, a test's cells and the
 * warnings means the same series and also picks its colour, so these lists must keep the same
 * order.
 */
#include "gui/results/SeriesCharts.h"

#include "core/stats/Verdict.h"
#include "gui/results/ChartPalette.h"
#include "gui/results/ChartPanel.h"
#include "gui/results/ComparisonCharts.h"

#include <QBarCategoryAxis>
#include <QBoxPlotSeries>
#include <QBoxSet>
#include <QCoreApplication>
#include <QCursor>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPen>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int ChartsPerRow = 4;
constexpr double Headroom = 1.1;
// The pen width for a box whose quartiles coincide, where the outline is all there is to see.
constexpr double FlatOutline = 2.5;
// tall enough that a box of a few percent stays visible above the verdicts and notes under it
constexpr int ChartHeight = 260;

// Takes its colour from the same function as the boxes, so a line of text can be matched to its
// box.
QString Swatch(int series) {
    return QStringLiteral("<span style=\"color:%1\">&#9632;</span>").arg(ComparisonCharts::RunColor(series).name());
}

// A rate's figure: in % of the reference's median and in the unit, or in the unit alone where the reference has
// no rate.
QString RateValue(const SeriesTest& test, double figure) {
    if (test.referenceMedian <= 0) return QString::number(figure, 'f', 1) + QLatin1Char(' ') + test.unit;
    // With a reference median of 200, a figure of 110 reads as 110 % and, in the unit, 110 / 100 *
    // 200 = 220.
    return QStringLiteral("%1 % (%2 %3)")
        .arg(QString::number(figure, 'f', 1), QString::number(figure / 100 * test.referenceMedian, 'f', 1), test.unit);
}

// The box's figures in the chart's measure, and by rate also in the test's unit.
QString BoxTip(const SeriesTest& test, int series, const QString& name, CompareBy by) {
    const SeriesCell& cell = test.cells[series];
    const BoxFigure& f = cell.figure;
    const auto value = [&](double figure) {
        if (by == CompareBy::Seconds) return QString::number(figure, 'f', 3) + QStringLiteral(" s");
        return RateValue(test, figure);
    };
    QString tip = QCoreApplication::translate("SeriesCharts", "%1\nmedian %2\nquartiles %3 to %4\nn = %5")
                      .arg(name, value(f.median), value(f.lowerQuartile), value(f.upperQuartile))
                      .arg(f.runs);
    if (cell.tooShort > 0)
        tip += QLatin1Char('\n') +
               QCoreApplication::translate("SeriesCharts", "%n too short to time, left out", nullptr, cell.tooShort);
    return tip;
}

QString AxisTitle(const SeriesTest& test, CompareBy by) {
    if (by == CompareBy::Seconds) return QStringLiteral("s");
    // Makes the same choice as RateValue, so the axis and the tips speak of the same measure.
    return test.referenceMedian > 0 ? QStringLiteral("% (%1)").arg(test.unit) : test.unit;
}

QChart* BoxChart(const SeriesTest& test, const QStringList& names, CompareBy by) {
    auto* boxes = new QBoxPlotSeries;
    auto* categories = new QBarCategoryAxis;
    double highest = 0;
    QStringList tips;
    for (int i = 0; i < test.cells.size(); ++i) {
        const BoxFigure& f = test.cells[i].figure;
        // QBoxSet takes its five values in this order, from the lower whisker to the upper.
        auto* box = new QBoxSet(f.min, f.lowerQuartile, f.median, f.upperQuartile, f.max);
        box->setBrush(ComparisonCharts::RunColor(i));
        QPen outline = OutlinePen(ComparisonCharts::RunColor(i), QGuiApplication::palette());
        if (f.lowerQuartile == f.upperQuartile) outline.setWidthF(FlatOutline);  // a box without spread is a line
        box->setPen(outline);
        boxes->append(box);
        // the axis merges equal categories, and with them the boxes: each series' name keeps its own; the runs
        // counted are all that ran the test, those too short to time included, as in the legend
        categories->append(QStringLiteral("%1 (%2)").arg(names.value(i)).arg(test.cells[i].runs));
        tips << BoxTip(test, i, names.value(i), by);
        // The upper whisker, not the box, decides how high the axis must reach.
        highest = std::max(highest, f.max);
    }
    // The lambda keeps its own copy of the tips. They were added in step with the boxes, so a
    // box's position in the series finds its text. With the series as the context object, the
    // connection ends when the series is destroyed.
    QObject::connect(boxes, &QBoxPlotSeries::hovered, boxes, [boxes, tips](bool entered, QBoxSet* box) {
        if (entered)
            QToolTip::showText(QCursor::pos(), tips.value(static_cast<int>(boxes->boxSets().indexOf(box))));
        else
            QToolTip::hideText();
    });
    return TestChart({test.name, AxisTitle(test, by), highest, Headroom}, boxes, categories);
}

// A negative index marks a line about no single series, which gets no swatch. Only the text is
// escaped, so a name with < or & shows as written while the swatch stays markup.
QString Line(int series, const QString& text) {
    return (series >= 0 ? Swatch(series) + QStringLiteral("&nbsp;") : QString()) + text.toHtmlEscaped();
}

// Every series that did not run the test, the reference among them, named in one line.
QString NotRunLine(const SeriesTest& test, const QStringList& names, CompareBy by) {
    QStringList absent;
    for (int i = 0; i < test.cells.size(); ++i)
        if (!test.cells[i].ran) absent << names.value(i);
    if (absent.isEmpty()) return QString();
    VerdictParties parties;
    // The joined names go in as if they were one series, so a single sentence covers them all.
    parties.series = absent.join(QStringLiteral(", "));
    return Line(-1, VerdictText(SeriesCell(), parties, by, test.unit));
}

// The runs of 0.0 s each series had, which the rates leave out.
QString TooShortLine(const SeriesTest& test, const QStringList& names) {
    QStringList counts;
    for (int i = 0; i < test.cells.size(); ++i) {
        const SeriesCell& cell = test.cells[i];
        if (cell.tooShort > 0)
            counts << QCoreApplication::translate("SeriesCharts", "%1 %2 of %n run(s)", nullptr, cell.runs)
                          .arg(names.value(i))
                          .arg(cell.tooShort);
    }
    if (counts.isEmpty()) return QString();
    return Line(-1, QCoreApplication::translate("SeriesCharts", "too short to time (0.0 s), left out of the rates: %1")
                        .arg(counts.join(QStringLiteral(", "))));
}

// Each series' run-to-run noise of the figures its verdict rests on.
QString NoiseLine(const SeriesTest& test, const QStringList& names) {
    QStringList noises;
    // A single figure has no spread, so a series needs at least two to be listed. The variation is
    // a fraction: 0.034 shows as 3.4 %.
    for (int i = 0; i < test.cells.size(); ++i)
        if (test.cells[i].figure.runs > 1)
            noises << QStringLiteral("%1 %2 %").arg(names.value(i),
                                                    QString::number(test.cells[i].variation * 100, 'f', 1));
    if (noises.isEmpty()) return QString();
    return Line(-1, QCoreApplication::translate("SeriesCharts", "run-to-run noise (robust CV): %1")
                        .arg(noises.join(QStringLiteral(", "))));
}

// How the all-core test's copies scaled in each series.
QStringList ScalingLines(const SeriesTest& test) {
    QStringList lines;
    // Cells without a scaling figure add nothing, so a test that has none in any series yields an
    // empty list.
    for (int i = 0; i < test.cells.size(); ++i)
        if (const std::optional<ScalingFigure>& s = test.cells[i].scaling)
            lines << Line(
                i, QCoreApplication::translate("SeriesCharts", "scaling %1× (efficiency %2 %), runs from %3× to %4×")
                       .arg(QString::number(s->ratio, 'f', 2), QString::number(s->efficiency * 100, 'f', 0),
                            QString::number(s->low, 'f', 2), QString::number(s->high, 'f', 2)));
    return lines;
}

// Each series' verdict against the reference, then what the figures leave out.
QStringList VerdictLines(const SeriesTest& test, const QStringList& names, int reference, CompareBy by) {
    QStringList lines;
    // An index outside the cells gives a default cell here, and an empty name below, instead of
    // reading out of bounds.
    const SeriesCell& referenceCell = test.cells.value(reference);
    const VerdictParties parties{QString(), names.value(reference), referenceCell.revision, test.referenceRan};
    // If the reference did not run the test, the loop ends before its first pass: there is nothing
    // to compare with, but the notes below still appear.
    for (int i = 0; i < test.cells.size() && test.referenceRan; ++i) {
        // The reference is not compared with itself, and series without the test are named
        // together by NotRunLine.
        if (i == reference || !test.cells[i].ran) continue;
        VerdictParties these = parties;
        these.series = names.value(i);
        lines << Line(i, VerdictText(test.cells[i], these, by, test.unit));
        // The copies' ratio is judged as a relative rate even when the tests are compared by
        // seconds, with × in place of the test's unit.
        if (test.cells[i].scalingRatio)
            lines << Line(i, QCoreApplication::translate("SeriesCharts", "scaling: %1")
                                 .arg(VerdictText(test.cells[i].ScalingCell(), these, CompareBy::RelativeRate,
                                                  QStringLiteral("×"))));
    }
    lines << NotRunLine(test, names, by) << TooShortLine(test, names) << NoiseLine(test, names) << ScalingLines(test);
    // The note functions return an empty string when they have nothing to say; dropping those
    // keeps blank lines out of the panel.
    lines.removeAll(QString());
    return lines;
}

}  // namespace

SeriesCharts::SeriesCharts(QWidget* parent) : QWidget(parent), legend_(new QLabel(this)), grid_(new QGridLayout) {
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    auto* layout = new QVBoxLayout(this);
    legend_->setWordWrap(true);
    legend_->setTextFormat(Qt::RichText);
    layout->addWidget(legend_);
    // The grid was created without a parent, and adding it here hands it to this widget's layout.
    // The stretch gives the charts the spare height.
    layout->addLayout(grid_, 1);
}

void SeriesCharts::Clear() { ClearPanels(grid_); }

// The leading :: reaches the free function; without it the method would call itself.
QStringList SeriesCharts::SeriesNames(const QList<RunSeries>& series) { return ::SeriesNames(series); }

void SeriesCharts::Show(const QList<SeriesTest>& tests, const QList<RunSeries>& series, int reference, CompareBy by,
                        const QStringList& warnings, const VerdictRules& rules) {
    Clear();
    const QStringList names = SeriesNames(series);
    QStringList entries;
    for (int i = 0; i < series.size(); ++i) {
        const int runs = static_cast<int>(series[i].runs.size());
        QString entry = Swatch(i) + QStringLiteral("&nbsp;") + series[i].Name().toHtmlEscaped() +
                        QCoreApplication::translate("SeriesCharts", " (%n run(s))", nullptr, runs);
        const int stopped = series[i].stopped;
        if (stopped > 0)
            entry += QCoreApplication::translate("SeriesCharts", ", %n stopped left out", nullptr, stopped);
        // Done last, so that the counts are set in bold along with the reference's name.
        if (i == reference) entry = QStringLiteral("<b>%1</b>").arg(entry);
        entries << entry;
    }
    const QString measure =
        by == CompareBy::Seconds
            ? QCoreApplication::translate("SeriesCharts",
                                          "Precise seconds per series (box: quartiles, whiskers: minimum–maximum):")
            : QCoreApplication::translate(
                  "SeriesCharts",
                  "Rate in % of the reference series' median (box: quartiles, whiskers: minimum–maximum):");
    // The threshold is a fraction, and the format drops trailing zeros: 0.05 shows as 5, 0.025 as
    // 2.5.
    entries << QCoreApplication::translate("SeriesCharts", "noise threshold ±%1 %")
                   .arg(QString::number(rules.noise * 100, 'g', 3));
    QString legend = measure + QStringLiteral("<br>") + entries.join(QStringLiteral("&nbsp;&nbsp;&nbsp; "));
    // An empty warning means there is none for that series; it is skipped here, not removed
    // beforehand, so that the others keep their index and with it their name and colour.
    for (int i = 0; i < warnings.size(); ++i)
        if (!warnings[i].isEmpty())
            legend += QStringLiteral("<br>") + Line(i, names.value(i) + QStringLiteral(": ") + warnings[i]);
    legend_->setText(legend);
    legend_->setToolTip(RulesText(rules, true));
    // The grid fills row by row: with four charts to a row, test 5 lands in row 1, column 1, both
    // counted from 0.
    for (int i = 0; i < tests.size(); ++i)
        grid_->addWidget(ChartPanel(BoxChart(tests[i], names, by), tests[i].name, ChartHeight,
                                    VerdictLines(tests[i], names, reference, by)),
                         i / ChartsPerRow, i % ChartsPerRow);
}
