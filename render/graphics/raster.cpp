#include "render/graphics/raster.h"

#include <cstdlib>

namespace hdy {

void plot(GraphicsScreen& screen, int x, int y, uint8_t color) {
  if (x < 0 || y < 0 || x >= screen.width || y >= screen.height) return;
  screen.pixels[size_t(y) * size_t(screen.width) + size_t(x)] = color;
}

void draw_line(GraphicsScreen& screen, int x0, int y0, int x1, int y1, uint8_t color) {
  // Bresenham; endpoints far off screen are still walked, but only the visible dots are written,
  // and the walk is bounded by the stroke font's coordinate range times the largest scale.
  const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    plot(screen, x0, y0, color);
    if (x0 == x1 && y0 == y1) return;
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
}

}  // namespace hdy
