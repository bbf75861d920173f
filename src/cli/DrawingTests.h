#pragma once

// The drawing tests (rows 2 to 6 of the run order) need a display to draw on.
inline constexpr bool IsDrawingTest(int row) { return row >= 2 && row <= 6; }
