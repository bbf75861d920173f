#pragma once

#include "core/history/SeriesComparison.h"

#include <QWidget>

class QGridLayout;
class QLabel;

// One small chart per test with a box per series (median, quartiles, minimum and maximum of its runs)
// and, under it, each series' ratio to the reference series with its confidence interval.
class SeriesCharts : public QWidget {
public:
    explicit SeriesCharts(QWidget* parent = nullptr);

    // `series` as grouped, in the order of SeriesTest::cells; `reference` indexes it.
    void Show(const QList<SeriesTest>& tests, const QList<RunSeries>& series, int reference, CompareBy by);

private:
    void Clear();

    QLabel* legend_;
    QGridLayout* grid_;
};
