#pragma once

#include <QPalette>

class QChart;

// The charts are drawn in the window's own colours, so they read on a dark desktop as on a light one.
void FollowPalette(QChart* chart, const QPalette& palette);
