#include "gui/results/SeriesCharts.h"

#include "gui/results/ChartPalette.h"
#include "gui/results/ComparisonCharts.h"

#include <QBarCategoryAxis>
#include <QBoxPlotSeries>
#include <QBoxSet>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPen>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>

namespace {

constexpr int ChartsPerRow = 4;
constexpr double Headroom = 1.1;

QString Swatch(int series) {
    return QStringLiteral("<span style=\"color:%1\">&#9632;</span>").arg(ComparisonCharts::RunColor(series).name());
}

QChartView* BoxChart(const SeriesTest& test) {
    auto* boxes = new QBoxPlotSeries;
    auto* categories = new QBarCategoryAxis;
    double highest = 0;
    for (int i = 0; i < test.cells.size(); ++i) {
        const SeriesFigure& f = test.cells[i].figure;
        auto* box = new QBoxSet(f.min, f.lowerQuartile, f.median, f.upperQuartile, f.max);
        box->setBrush(ComparisonCharts::RunColor(i));
        box->setPen(QPen(ComparisonCharts::RunColor(i).darker(), 1));
        boxes->append(box);
        categories->append(f.runs > 0 ? QStringLiteral("n=%1").arg(f.runs) : QStringLiteral("–"));
        highest = std::max(highest, f.max);
    }
    auto* chart = new QChart;
    chart->setTitle(test.name);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->addSeries(boxes);
    chart->legend()->hide();
    chart->setMargins(QMargins(2, 2, 2, 2));
    chart->addAxis(categories, Qt::AlignBottom);
    boxes->attachAxis(categories);
    auto* values = new QValueAxis;
    values->setRange(0, highest > 0 ? highest * Headroom : 1);
    values->applyNiceNumbers();
    values->setLabelFormat(QStringLiteral("%.4g"));
    chart->addAxis(values, Qt::AlignLeft);
    boxes->attachAxis(values);
    FollowPalette(chart, QGuiApplication::palette());
    auto* view = new QChartView(chart);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumSize(200, 180);
    view->setAccessibleName(test.name);
    return view;
}

// The chart with each series' verdict under it; a test the reference did not run says so first.
QWidget* TestPanel(const SeriesTest& test, int reference) {
    auto* panel = new QWidget;
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(BoxChart(test), 1);
    QStringList lines;
    if (!test.referenceRan)
        lines << QCoreApplication::translate("SeriesCharts", "The reference series did not run this test.");
    for (int i = 0; i < test.cells.size(); ++i)
        if (i != reference || !test.referenceRan)
            lines << Swatch(i) + QStringLiteral("&nbsp;") + VerdictText(test.cells[i], i == reference).toHtmlEscaped();
    auto* verdicts = new QLabel(lines.join(QStringLiteral("<br>")));
    verdicts->setTextFormat(Qt::RichText);
    verdicts->setWordWrap(true);
    layout->addWidget(verdicts);
    return panel;
}

}  // namespace

SeriesCharts::SeriesCharts(QWidget* parent) : QWidget(parent), legend_(new QLabel(this)), grid_(new QGridLayout) {
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    auto* layout = new QVBoxLayout(this);
    legend_->setWordWrap(true);
    legend_->setTextFormat(Qt::RichText);
    layout->addWidget(legend_);
    layout->addLayout(grid_, 1);
}

void SeriesCharts::Clear() {
    while (QLayoutItem* item = grid_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
}

void SeriesCharts::Show(const QList<SeriesTest>& tests, const QList<RunSeries>& series, int reference, CompareBy by) {
    Clear();
    QStringList entries;
    for (int i = 0; i < series.size(); ++i) {
        const int runs = static_cast<int>(series[i].runs.size());
        QString entry = Swatch(i) + QStringLiteral("&nbsp;") + series[i].Name().toHtmlEscaped() +
                        QCoreApplication::translate("SeriesCharts", " (%n run(s))", nullptr, runs);
        const int stopped = series[i].stopped;
        if (stopped > 0)
            entry += QCoreApplication::translate("SeriesCharts", ", %n stopped left out", nullptr, stopped);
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
    legend_->setText(measure + QStringLiteral("<br>") + entries.join(QStringLiteral("&nbsp;&nbsp;&nbsp; ")));
    for (int i = 0; i < tests.size(); ++i)
        grid_->addWidget(TestPanel(tests[i], reference), i / ChartsPerRow, i % ChartsPerRow);
}
