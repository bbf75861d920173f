#pragma once

#include <QString>
#include <QStringList>

class QAbstractSeries;
class QBarCategoryAxis;
class QChart;
class QGridLayout;
class QWidget;

// How one test's chart is laid out: its title, its value axis' title and how far that axis reaches above the
// highest figure (room for the labels drawn inside the bars).
struct ChartFrame {
    QString title;
    QString valueTitle;
    double highest = 0;
    double headroom = 1;
};

// A chart of one series over `categories`, with a value axis from 0 to a round number above the highest figure,
// in the window's colours.
QChart* TestChart(const ChartFrame& frame, QAbstractSeries* series, QBarCategoryAxis* categories);
// The chart and the lines that explain it, framed together so that a line is read with its own chart.
QWidget* ChartPanel(QChart* chart, const QString& name, int minimumHeight, const QStringList& lines);
// Deletes every panel a grid of charts holds.
void ClearPanels(QGridLayout* grid);
