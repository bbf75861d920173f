#pragma once

#include "core/stats/SeriesComparison.h"
#include "core/stats/VerdictRules.h"

#include <QWidget>

class QGridLayout;
class QLabel;

// One small chart per test with a box per series (median, quartiles, minimum and maximum of its runs)
// and, under it in the same frame, each series' verdict against the reference series.
class SeriesCharts : public QWidget {
public:
    explicit SeriesCharts(QWidget* parent = nullptr);

    // `series` as grouped, in the order of SeriesTest::cells; `reference` indexes it. `warnings` has a line per
    // series (empty for one without), said once under the legend. The legend names the verdicts' threshold, and
    // its hint states their rules in full.
    void Show(const QList<SeriesTest>& tests, const QList<RunSeries>& series, int reference, CompareBy by,
              const QStringList& warnings = {}, const VerdictRules& rules = {});

    // Names that tell the series apart, as short as they can be: the PC name alone where it is unique.
    static QStringList SeriesNames(const QList<RunSeries>& series);

private:
    void Clear();

    QLabel* legend_;
    QGridLayout* grid_;
};
