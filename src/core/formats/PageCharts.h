#pragma once

#include "core/stats/Quantiles.h"

#include <QList>
#include <QString>

// Charts of a web page as inline SVG with real text: a title and a description for screen readers, and per
// box or bar a title that shows on hovering.

// One series' box: quartiles, whiskers from minimum to maximum, the median; none drawn where it did not run.
struct PageBox {
    QString label;
    QString cls;  // its colour
    BoxFigure figure;
    QString tip;
};
// Horizontal boxes, one row each, on one axis in the unit around their values; a dashed line marks the reference
// value (none: 0).
QString BoxPlotSvg(const QString& id, const QString& title, const QString& description, const QList<PageBox>& boxes,
                   double referenceValue, const QString& unit);

struct PageBar {
    QString label;
    double value = 0;
    QString cls;  // its colour, by its verdict
    QString tip;
};
// Horizontal bars from 0 in the order given, each labelled with its value in the unit.
QString BarChartSvg(const QString& id, const QString& title, const QString& description, const QList<PageBar>& bars,
                    const QString& unit);
