#pragma once

#include <QString>

#include <cstdint>
#include <span>

// A colour as the drawing tests compose it: red in the low byte, green in the middle, blue in the high byte.
using RgbColor = std::uint32_t;

struct CanvasPoint {
    int x;
    int y;
};

// The drawing surface "Paint": every call is on the screen before it returns, and what was drawn stays until
// the surface is refreshed. Coordinates are pixels of the surface, origin top-left, y downwards.
class Canvas {
public:
    virtual ~Canvas() = default;

    // Places the surface in the window's client area.
    virtual void Place(int left, int top, int width, int height) = 0;
    virtual int Width() const = 0;
    virtual int Height() const = 0;

    // Outline: solid, one pixel wide. Fill: solid.
    virtual void SetPenColor(RgbColor color) = 0;
    virtual void SetBrushColor(RgbColor color) = 0;
    // One filled, outlined shape per call. Rectangle and ellipse span the pixels from corner (x1, y1) up to,
    // not including, corner (x2, y2).
    virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
    virtual void Ellipse(int x1, int y1, int x2, int y2) = 0;
    virtual void Polygon(std::span<const CanvasPoint> points) = 0;

    // Text keeps the surface's face; size in points.
    virtual void SetFontSize(int points) = 0;
    virtual void SetFontColor(RgbColor color) = 0;
    // The text with its top-left corner at (x, y), on a cell filled with the brush colour.
    virtual void TextOut(int x, int y, const QString& text) = 0;

    // Repaints the surface at once: the window's background and labels show through again, and the canvas's
    // font and brush colour go back to the surface's own font and the window's face colour.
    virtual void Refresh() = 0;
};
