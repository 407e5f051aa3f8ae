#pragma once
// Pixel plotting and lines on the graphics screen, clipped to the screen.
#include <cstdint>

#include "host/host.h"

namespace hdy {

void plot(GraphicsScreen& screen, int x, int y, uint8_t color);
void draw_line(GraphicsScreen& screen, int x0, int y0, int x1, int y1, uint8_t color);

}  // namespace hdy
