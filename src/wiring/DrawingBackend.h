#pragma once

#include "core/engine/RoutinePorts.h"
#include "gui/PaintSurface.h"
#include "gui/QtMainWindow.h"
#include "gui/QtMemoBox.h"
#include "gui/QtStageWindow.h"

// The main window as the command line's drawing tests use it: only their stage, never shown otherwise.
struct DrawingBackend {
    QtMainWindow window;
    QtStageWindow stage{window};
    PaintSurface& canvas{dynamic_cast<PaintSurface&>(*window.Widget(Control::DrawingSurface))};
    QtMemoBox memo{window};
    DrawingWindow ports{window, {.stage = stage, .canvas = canvas, .memo = memo}};
};
