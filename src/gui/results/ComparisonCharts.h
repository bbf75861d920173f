#pragma once

#include "core/stats/Comparison.h"

#include <QColor>
#include <QWidget>

class QGridLayout;
class QLabel;

// One small bar chart per test, one bar per compared run in the run's colour, the value on each bar;
// a legend line above names the runs. A test a run did not run has no bar for that run; a run too short to time
// has none by rate either, and the chart says so; the all-core tests say how their copies scaled.
class ComparisonCharts : public QWidget {
    Q_OBJECT

public:
    explicit ComparisonCharts(QWidget* parent = nullptr);

    // `names` names the runs of the comparison and `colors` gives each its colour's index, in the order of
    // ComparedTest::values; `notes` are lines said once under the legend (the warnings of the runs' machines).
    void Show(const QList<ComparedTest>& tests, const QStringList& names, const QList<int>& colors, CompareBy by,
              const QStringList& notes = {});
    static constexpr int Colors = 10;
    // The colour of the index, repeating after Colors.
    static QColor RunColor(int index);

private:
    void Clear();

    QLabel* legend_;
    QLabel* empty_;
    QGridLayout* grid_;
};
