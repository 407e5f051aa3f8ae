#include "render/graphics/raster.h"

#include <cmath>
#include <cstdlib>

namespace hdy {

namespace {

// Liang-Barsky clipping of the segment to [0, w-1] x [0, h-1]; false when nothing is visible.
bool clip(const GraphicsScreen& s, double& x0, double& y0, double& x1, double& y1) {
  const double dx = x1 - x0, dy = y1 - y0;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x0, s.width - 1 - x0, y0, s.height - 1 - y0};
  double t0 = 0, t1 = 1;
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0 && t > t0) t0 = t;
    if (p[i] > 0 && t < t1) t1 = t;
    if (t0 > t1) return false;
  }
  x1 = x0 + t1 * dx, y1 = y0 + t1 * dy;
  x0 = x0 + t0 * dx, y0 = y0 + t0 * dy;
  return true;
}

void bresenham(GraphicsScreen& screen, int x0, int y0, int x1, int y1, uint8_t color) {
  const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    plot(screen, x0, y0, color);
    if (x0 == x1 && y0 == y1) return;
    const int e2 = 2 * err;
    if (e2 >= dy) err += dy, x0 += sx;
    if (e2 <= dx) err += dx, y0 += sy;
  }
}

}  // namespace

void plot(GraphicsScreen& screen, int x, int y, uint8_t color) {
  if (x < 0 || y < 0 || x >= screen.width || y >= screen.height) return;
  screen.pixels[size_t(y) * size_t(screen.width) + size_t(x)] = color;
}

void draw_line(GraphicsScreen& screen, int64_t x0, int64_t y0, int64_t x1, int64_t y1,
               uint8_t color) {
  if (screen.width <= 0 || screen.height <= 0) return;
  double fx0 = double(x0), fy0 = double(y0), fx1 = double(x1), fy1 = double(y1);
  if (!clip(screen, fx0, fy0, fx1, fy1)) return;
  bresenham(screen, int(std::lround(fx0)), int(std::lround(fy0)), int(std::lround(fx1)),
            int(std::lround(fy1)), color);
}

}  // namespace hdy
