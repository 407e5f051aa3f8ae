#pragma once
// Pixel plotting and lines on the graphics screen, clipped to the screen.
#include <cstdint>

#include "machine/screen.h"

namespace hdy {

void plot(GraphicsScreen& screen, int x, int y, uint8_t color);
// Endpoints may lie anywhere: the segment is clipped before it is walked, so a line far off
// screen costs nothing.
void draw_line(GraphicsScreen& screen, int64_t x0, int64_t y0, int64_t x1, int64_t y1,
               uint8_t color);

}  // namespace hdy
