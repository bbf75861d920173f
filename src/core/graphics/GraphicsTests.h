#pragma once

#include "core/Random.h"
#include "core/ResultStore.h"
#include "platform/Platform.h"

// The drawing tests, each on the main window turned into a 640 x 480 stage.
class GraphicsTests {
public:
    GraphicsTests(Platform& platform, ResultStore& store, Random& random) : p_(platform), store_(store), random_(random) {}
    void SquareTest();
    void CircleTest();
    void TriangleTest();
    void TextTest();
    void ScrollTest();

private:
    Platform& p_;
    ResultStore& store_;
    Random& random_;
};
