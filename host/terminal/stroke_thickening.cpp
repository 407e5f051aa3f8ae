/*
 * Widens ink in place, first along the rows and then down the columns. The second pass also
 * spreads what the first added, so with both radii 1 a lone pixel becomes a 3 by 3 block.
 */
#include "host/terminal/stroke_thickening.h"

#include <vector>

namespace hdy {

namespace {

// One line of pixels, `stride` apart: each background pixel within `radius` of ink takes the
// nearest ink's index (the earlier one on a tie).
void grow_line(uint8_t* first, int count, int stride, int radius, std::vector<uint8_t>& line) {
  // Distances are measured on this copy, so that ink newly written to the screen does not spread
  // further.
  line.resize(size_t(count));
  for (int i = 0; i < count; ++i) line[size_t(i)] = first[size_t(i) * size_t(stride)];
  std::vector<int> before(size_t(count), -1);
  for (int i = 0, last = -1; i < count; ++i) {
    if (line[size_t(i)] != 0) last = i;
    before[size_t(i)] = last;
  }
  for (int i = count - 1, next = -1; i >= 0; --i) {
    if (line[size_t(i)] != 0) next = i;
    if (line[size_t(i)] != 0) continue;
    const int back = before[size_t(i)] < 0 ? radius + 1 : i - before[size_t(i)];
    const int ahead = next < 0 ? radius + 1 : next - i;
    if (back <= radius && back <= ahead)
      first[size_t(i) * size_t(stride)] = line[size_t(before[size_t(i)])];
    else if (ahead <= radius)
      first[size_t(i) * size_t(stride)] = line[size_t(next)];
  }
}

}  // namespace

void thicken_strokes(GraphicsScreen& screen, int x_radius, int y_radius) {
  if (screen.pixels.size() != size_t(screen.width) * size_t(screen.height)) return;
  std::vector<uint8_t> line;
  if (x_radius > 0)
    for (int y = 0; y < screen.height; ++y)
      grow_line(&screen.pixels[size_t(y * screen.width)], screen.width, 1, x_radius, line);
  if (y_radius > 0)
    for (int x = 0; x < screen.width; ++x)
      grow_line(&screen.pixels[size_t(x)], screen.height, screen.width, y_radius, line);
}

int thickening_radius(int pixels, int dots) {
  if (dots <= 0 || pixels <= dots) return 0;
  const int dot = (pixels + dots - 1) / dots;
  return dot / 2;
}

}  // namespace hdy
