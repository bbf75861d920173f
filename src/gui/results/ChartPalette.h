#pragma once

#include <QColor>
#include <QPalette>
#include <QPen>

class QChart;

// The charts are drawn in the window's own colours, so they read on a dark desktop as on a light one.
void FollowPalette(QChart* chart, const QPalette& palette);
// The outline of a box or bar filled with `fill`: darker on a light background, lighter on a dark one, so that
// a box without spread, drawn as its outline alone, shows on either.
QPen OutlinePen(const QColor& fill, const QPalette& palette);
