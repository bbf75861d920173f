#pragma once

#include "ports/drawing/Canvas.h"
#include "ports/drawing/MemoBox.h"
#include "ports/drawing/StageWindow.h"

// What the drawing tests draw on: the window as a stage, its paint surface and its text box.
struct DrawingPorts {
    StageWindow& stage;
    Canvas& canvas;
    MemoBox& memo;
};
