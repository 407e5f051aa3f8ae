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

bool on_screen(const GraphicsScreen& s, int64_t x, int64_t y) {
  return x >= 0 && y >= 0 && x < s.width && y < s.height;
}

// Both ends are on the screen, so every pixel between them is: none is checked again.
void bresenham(GraphicsScreen& screen, int x0, int y0, int x1, int y1, uint8_t color) {
  uint8_t* const pixels = screen.pixels.data();
  const size_t width = size_t(screen.width);
  const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    pixels[size_t(y0) * width + size_t(x0)] = color;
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
  // Most lines of a sign lie wholly on the screen: no clipping, no rounding.
  if (on_screen(screen, x0, y0) && on_screen(screen, x1, y1))
    return bresenham(screen, int(x0), int(y0), int(x1), int(y1), color);
  double fx0 = double(x0), fy0 = double(y0), fx1 = double(x1), fy1 = double(y1);
  if (!clip(screen, fx0, fy0, fx1, fy1)) return;
  const int64_t cx0 = std::lround(fx0), cy0 = std::lround(fy0);
  const int64_t cx1 = std::lround(fx1), cy1 = std::lround(fy1);
  if (on_screen(screen, cx0, cy0) && on_screen(screen, cx1, cy1))
    bresenham(screen, int(cx0), int(cy0), int(cx1), int(cy1), color);
}

}  // namespace hdy
