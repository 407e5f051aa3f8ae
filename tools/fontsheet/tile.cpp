/*
 * Draws a tile in a newly opened graphics mode, texts first, then marks, then the label, and
 * returns a copy of the screen. Colour, text style and justification are state of the library, so
 * each text or label sets its own before drawing.
 */
#include "tools/fontsheet/tile.h"

#include <algorithm>

#include "machine/machine.h"
#include "render/graphics/graphics.h"
#include "render/graphics/raster.h"

namespace hdy::sheet {

namespace {

void draw_text(const TextDraw& t) {
  setcolor(t.color);
  settextstyle(t.font, HORIZ_DIR, t.size);
  if (t.size == USER_CHAR_SIZE) setusercharsize(t.scale, 1, t.scale, 1);
  settextjustify(t.justify_h, t.justify_v);
  // textwidth depends on the style, so it is set first. On a 320-pixel screen a text 100 wide with
  // x 30 starts at 189.
  const int x = t.from_right ? getmaxx() - textwidth(t.text.c_str()) - t.x : t.x;
  outtextxy(x, t.y, t.text.c_str());
}

void draw_label(const std::string& label, int color, int x, int y) {
  setcolor(color);
  settextstyle(DEFAULT_FONT, HORIZ_DIR, 1);
  settextjustify(LEFT_TEXT, TOP_TEXT);
  outtextxy(x, y, label.c_str());
}

}  // namespace

Box unite(const Box& a, const Box& b) {
  // Without these checks an empty box would pull the left and top edges to 0.
  if (a.empty()) return b;
  if (b.empty()) return a;
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}

Box ink_box(const GraphicsScreen& screen) {
  Box box;
  for (int y = 0; y < screen.height; ++y)
    for (int x = 0; x < screen.width; ++x)
      if (screen.pixels[size_t(y) * size_t(screen.width) + size_t(x)] != 0)
        box = unite(box, {x, y, x, y});
  return box;
}

GraphicsScreen render_tile(const TileSpec& tile, std::optional<std::pair<int, int>> label_at) {
  int driver = tile.driver, mode = tile.mode;
  initgraph(&driver, &mode, "");
  cleardevice();
  for (const TextDraw& t : tile.texts) draw_text(t);
  GraphicsScreen& screen = machine_display().gfx;
  for (const Mark& m : tile.marks) draw_line(screen, m.x0, m.y0, m.x1, m.y1, uint8_t(m.color));
  if (label_at && !tile.label.empty())
    draw_label(tile.label, tile.label_color, label_at->first, label_at->second);
  // `screen` refers to the machine's own display, so the copy is taken before closegraph.
  GraphicsScreen copy = screen;
  closegraph();
  return copy;
}

}  // namespace hdy::sheet
