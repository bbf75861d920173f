#pragma once

#include "core/Random.h"
#include "core/RunState.h"
#include "core/graphics/DrawingStage.h"
#include "ports/drawing/Canvas.h"
#include "ports/drawing/DrawingPorts.h"
#include "ports/machine/Clock.h"
#include "ports/ui/MainWindowPorts.h"

#include <functional>

// The drawing tests, each on the main window turned into a 640 x 480 stage. The stage is left on every
// path out of a test, also when a drawing call raises an error, so the window never stays a stage.
class GraphicsRoutines {
public:
    GraphicsRoutines(MainWindowPorts window, Clock& clock, DrawingPorts drawing, RunState& store, Random& random)
        : window_(window),
          clock_(clock),
          drawing_(drawing),
          store_(store),
          random_(random),
          stage_(window.controls, drawing.stage) {}
    void QuadrangleTest();
    void CircleTest();
    void TriangleTest();
    void TextTest();
    void ScrollTest();

private:
    enum class Shape { Rectangle, Ellipse, Triangle };

    void ShapeTest(Shape shape, TestTime& time);
    void DrawShape(Shape shape);
    void DrawText();
    RgbColor RandomColor();
    void ClearSurface();
    // The stage frame of the paint-box tests around the timed work.
    void PaintBoxTest(TestTime& time, const std::function<void()>& work);
    // Runs the work on the stage; leave puts the window back to its saved size, whether the work ends or fails.
    void OnStage(const std::function<void()>& work, void (GraphicsRoutines::*leave)(WindowSize saved));
    void LeavePaintBoxStage(WindowSize saved);
    void LeaveScrollStage(WindowSize saved);
    void FillScrollBox();
    void EndTimingOnDisplay(TestTime& time);

    MainWindowPorts window_;
    Clock& clock_;
    DrawingPorts drawing_;
    RunState& store_;
    Random& random_;
    DrawingStage stage_;
};
