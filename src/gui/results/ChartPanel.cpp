/*
 * Builds a chart around a ready series, wraps it in a framed panel with its notes, and empties a
 * grid of such panels. The chart takes over the series and the axes, the view takes over the
 * chart, and the panel's layout gives the view and the label to the panel. Deleting a panel
 * therefore frees all of it.
 */
#include "gui/results/ChartPanel.h"

#include "gui/results/ChartPalette.h"

#include <QBarCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QValueAxis>

namespace {

constexpr int MinimumWidth = 200;

}  // namespace

QChart* TestChart(const ChartFrame& frame, QAbstractSeries* series, QBarCategoryAxis* categories) {
    auto* chart = new QChart;
    chart->setTitle(frame.title);
    chart->setAnimationOptions(QChart::NoAnimation);
    // The series must belong to the chart before an axis can be attached to it, and each axis is
    // added to the chart first as well.
    chart->addSeries(series);
    chart->legend()->hide();
    chart->setMargins(QMargins(2, 2, 2, 2));
    chart->addAxis(categories, Qt::AlignBottom);
    series->attachAxis(categories);
    auto* values = new QValueAxis;
    // A highest figure of 50 with a headroom of 1.2 gives 0 to 60 before rounding; with no figure
    // above zero the range is 0 to 1, so it is never empty.
    values->setRange(0, frame.highest > 0 ? frame.highest * frame.headroom : 1);
    values->applyNiceNumbers();
    values->setLabelFormat(QStringLiteral("%.4g"));
    values->setTitleText(frame.valueTitle);
    chart->addAxis(values, Qt::AlignLeft);
    series->attachAxis(values);
    FollowPalette(chart, QGuiApplication::palette());
    return chart;
}

QWidget* ChartPanel(QChart* chart, const QString& name, int minimumHeight, const QStringList& lines) {
    auto* view = new QChartView(chart);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumSize(MinimumWidth, minimumHeight);
    view->setAccessibleName(name);
    auto* panel = new QFrame;
    panel->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(2);
    layout->addWidget(view, 1);
    if (lines.isEmpty()) return panel;
    // The lines are joined as rich text, so the caller must escape any plain text in them.
    auto* label = new QLabel(lines.join(QStringLiteral("<br>")));
    label->setTextFormat(Qt::RichText);
    label->setWordWrap(true);
    layout->addWidget(label);
    return panel;
}

void ClearPanels(QGridLayout* grid) {
    while (QLayoutItem* item = grid->takeAt(0)) {
        // Deleting a layout item leaves its widget alive, so the widget is deleted first, on its
        // own.
        delete item->widget();
        delete item;
    }
}
