/*
 * Defines drawing tests with empty bodies, which draw and time nothing.
 */
#include "core/graphics/GraphicsTests.h"

void GraphicsTests::SquareTest() {}
void GraphicsTests::CircleTest() {}
void GraphicsTests::TriangleTest() {}
void GraphicsTests::TextTest() {}
void GraphicsTests::ScrollTest() {}
