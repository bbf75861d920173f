#pragma once

#include <QPoint>
#include <QSize>

class QWidget;

// The top-left corner at which a window of this outer size stands centred on the primary screen's work
// area (the screen less the desktop's panels); an edge that would lie off it is raised to it.
QPoint CentredOnScreen(QSize outer);

// Centres a top-level window by its frame. The frame of a window not yet shown is still unknown, so such a
// window is centred by its own size and once more when it is first on the screen.
void CentreByFrame(QWidget& window);
