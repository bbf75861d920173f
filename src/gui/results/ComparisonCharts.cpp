/*
 * Turns compared tests into a grid of bar charts with a shared legend. Show() empties the grid,
 * writes the legend and then builds a chart and its notes for each test. The position of a run in
 * the lists ties everything together: the same index picks its name, its colour, its value and its
 * scaling, so the lists must keep one order. With no tests the legend gives way to a hint.
 */
#include "gui/results/ComparisonCharts.h"

#include "gui/results/ChartPalette.h"
#include "gui/results/ChartPanel.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int ChartsPerRow = 5;
constexpr double HeadroomForLabels = 1.2;
constexpr int ChartHeight = 200;

// Each run gets a bar set of its own with a single value, since colour and border are set per bar
// set.
QChart* BarChart(const ComparedTest& test, const QList<int>& colors, CompareBy by) {
    const QPalette palette = QGuiApplication::palette();
    auto* series = new QBarSeries;
    double highest = 0;
    for (int run = 0; run < test.values.size(); ++run) {
        // A run without a value is left out rather than drawn as zero. The remaining bars close
        // up, so a bar is matched to its run by colour and not by its place.
        if (!test.values[run]) continue;
        auto* bar = new QBarSet(QString());
        bar->append(*test.values[run]);
        // value() yields index 0 when the list has no entry for the run, so a short list falls
        // back to the first colour.
        bar->setColor(ComparisonCharts::RunColor(colors.value(run)));
        bar->setBorderColor(OutlinePen(ComparisonCharts::RunColor(colors.value(run)), palette).color());
        bar->setLabelColor(palette.color(QPalette::Text));
        series->append(bar);
        highest = std::max(highest, *test.values[run]);
    }
    series->setLabelsVisible(true);
    series->setLabelsPosition(QAbstractBarSeries::LabelsInsideEnd);
    // upright labels of neighbouring bars would run into each other
    series->setLabelsAngle(-90);
    // The series replaces @value with the bar's figure, here with up to four significant digits.
    series->setLabelsFormat(by == CompareBy::Seconds ? QStringLiteral("@value") : QStringLiteral("@value%"));
    series->setLabelsPrecision(4);

    ChartFrame frame{test.name,
                     by == CompareBy::Seconds ? QStringLiteral("s") : QStringLiteral("% (%1)").arg(test.unit), highest,
                     HeadroomForLabels};
    // Seconds stand on their own; only a rate relative to the reference needs the remark that the
    // reference has none.
    if (!test.referenceRan && by == CompareBy::RelativeRate)
        frame.title +=
            QStringLiteral("<br>") + QCoreApplication::translate("ComparisonCharts", "Not in the reference run");
    // One category without a name holds the bars of all runs side by side; its label is hidden
    // because the legend already names them.
    auto* categories = new QBarCategoryAxis;
    categories->append(QString());
    categories->setLabelsVisible(false);
    return TestChart(frame, series, categories);
}

QString Swatch(int color) {
    return QStringLiteral("<span style=\"color:%1\">&#9632;</span>&nbsp;")
        .arg(ComparisonCharts::RunColor(color).name());
}

// The runs too short to time, which have no bar by rate, and how each run's copies scaled.
QStringList Notes(const ComparedTest& test, const QStringList& names, const QList<int>& colors) {
    QStringList tooShort;
    QStringList lines;
    for (int run = 0; run < test.values.size(); ++run) {
        // value() gives a default entry for a run beyond the end of the list, so lists shorter
        // than the values are tolerated.
        if (test.tooShort.value(run)) tooShort << names.value(run);
        const CopyScaling scaling = test.scaling.value(run);
        if (scaling.copies > 0)
            lines << Swatch(colors.value(run)) +
                         QCoreApplication::translate("ComparisonCharts", "scaling %1× (efficiency %2 %)")
                             .arg(QString::number(scaling.ratio, 'f', 2),
                                  QString::number(scaling.Efficiency() * 100, 'f', 0));
    }
    // This line is plain text with run names in it and is escaped as a whole. The scaling lines
    // must not be, as they carry the markup of the coloured square. It goes first, above them.
    if (!tooShort.isEmpty())
        lines.prepend(QCoreApplication::translate("ComparisonCharts", "too short to time (0.0 s), no rate: %1")
                          .arg(tooShort.join(QStringLiteral(", ")))
                          .toHtmlEscaped());
    return lines;
}

}  // namespace

ComparisonCharts::ComparisonCharts(QWidget* parent)
    : QWidget(parent), legend_(new QLabel(this)), empty_(new QLabel(this)), grid_(new QGridLayout) {
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    auto* layout = new QVBoxLayout(this);
    legend_->setWordWrap(true);
    legend_->setTextFormat(Qt::RichText);
    empty_->setAlignment(Qt::AlignCenter);
    empty_->setText(tr("Select two or more runs to compare them."));
    layout->addWidget(legend_);
    layout->addWidget(empty_);
    layout->addLayout(grid_, 1);
}

QColor ComparisonCharts::RunColor(int index) {
    static const QColor Palette[Colors] = {QColor(0x1f, 0x77, 0xb4), QColor(0xff, 0x7f, 0x0e), QColor(0x2c, 0xa0, 0x2c),
                                           QColor(0xd6, 0x27, 0x28), QColor(0x94, 0x67, 0xbd), QColor(0x8c, 0x56, 0x4b),
                                           QColor(0xe3, 0x77, 0xc2), QColor(0x7f, 0x7f, 0x7f), QColor(0xbc, 0xbd, 0x22),
                                           QColor(0x17, 0xbe, 0xcf)};
    // Index 12 gives 12 % 10 = 2, the third colour. The index must not be negative, as the
    // remainder would then be negative too.
    return Palette[index % Colors];
}

void ComparisonCharts::Clear() { ClearPanels(grid_); }

void ComparisonCharts::Show(const QList<ComparedTest>& tests, const QStringList& names, const QList<int>& colors,
                            CompareBy by, const QStringList& notes) {
    Clear();
    QStringList entries;
    // Both arguments go in with one arg() call, so a run name that happens to contain %1 or %2 is
    // not itself filled in.
    for (int run = 0; run < names.size(); ++run)
        entries << QStringLiteral("<span style=\"color:%1\">&#9632;</span>&nbsp;%2")
                       .arg(RunColor(colors.value(run)).name(), names[run].toHtmlEscaped());
    const QString measure = by == CompareBy::Seconds ? tr("Precise seconds (shorter is faster):")
                                                     : tr("Rate in % of the reference run's rate:");
    QStringList legend{measure + QStringLiteral("&nbsp;&nbsp; ") + entries.join(QStringLiteral("&nbsp;&nbsp;&nbsp; "))};
    for (const QString& note : notes) legend << note.toHtmlEscaped();
    legend_->setText(legend.join(QStringLiteral("<br>")));
    // Exactly one of the two labels is visible at a time.
    legend_->setVisible(!tests.isEmpty());
    empty_->setVisible(tests.isEmpty());
    // The grid fills row by row: with five charts to a row, test 7 stands in row 1, column 2, both
    // counted from 0.
    for (int i = 0; i < tests.size(); ++i)
        grid_->addWidget(
            ChartPanel(BarChart(tests[i], colors, by), tests[i].name, ChartHeight, Notes(tests[i], names, colors)),
            i / ChartsPerRow, i % ChartsPerRow);
}
