// Text styles and the text engine: stroked CHR fonts scaled by size or user factors, and the 8x8
// bitmap font.
#include <array>
#include <cstring>
#include <span>
#include <unordered_set>

#include "machine/bitmap_fonts.h"
#include "machine/machine.h"
#include "render/graphics/graphics.h"
#include "render/graphics/graphics_state.h"
#include "render/graphics/raster.h"
#include "render/graphics/text_runs.h"

namespace hdy {

namespace {

// A scale factor mul/div; fixed sizes n scale by n/4, so size 4 is a font's normal size.
struct Scale {
  int64_t mul = 1, div = 1;
  int64_t of(int64_t units) const {  // rounded to nearest, halves away from zero
    const int64_t twice = 2 * units * mul;
    return twice >= 0 ? (twice + div) / (2 * div) : -((-twice + div) / (2 * div));
  }
};

Scale scale_x() {
  const GraphicsState& g = graphics_state();
  return g.size == USER_CHAR_SIZE ? Scale{g.mult_x, g.div_x} : Scale{g.size, 4};
}

Scale scale_y() {
  const GraphicsState& g = graphics_state();
  return g.size == USER_CHAR_SIZE ? Scale{g.mult_y, g.div_y} : Scale{g.size, 4};
}

const ChrFont* stroked_font() {
  const GraphicsState& g = graphics_state();
  return g.font == DEFAULT_FONT ? nullptr : graphics_font(g.font);
}

int64_t stroked_units(const ChrFont& font, const char* text) {
  int64_t units = 0;
  for (; *text; ++text) units += font.width(static_cast<unsigned char>(*text));
  return units;
}

int64_t text_pixels(const char* text) {
  const ChrFont* font = stroked_font();
  if (font) return scale_x().of(stroked_units(*font, text));
  return int64_t(std::strlen(text)) * 8 * graphics_state().size;
}

int64_t left_edge(int x, int64_t width) {
  switch (graphics_state().justify_h) {
    case CENTER_TEXT:
      return x - width / 2;
    case RIGHT_TEXT:
      return x - width;
    default:
      return x;
  }
}

// The baseline of stroked text anchored at y: bottom-justified text stands on y (descenders
// hang below it), centred text has the middle between top and bottom on y, top-justified text
// has the capitals' top on y.
int64_t stroked_baseline(const ChrFont& font, int y) {
  const Scale sy = scale_y();
  switch (graphics_state().justify_v) {
    case BOTTOM_TEXT:
      return y;
    case CENTER_TEXT:
      return y + sy.of(font.top + font.bottom) / 2;
    default:
      return y + sy.of(font.top);
  }
}

// A run may repeat one drawing over and over (a picture font's one run shared by every
// character, up to a mebibyte): past what any drawing needs, a segment already drawn is not
// drawn again. No pixel changes; the work is bounded by the distinct segments.
class SegmentsDrawn {
 public:
  explicit SegmentsDrawn(size_t ops) : tracking_(ops > 4096) {}
  bool first_time(const StrokeOp& from, const StrokeOp& to) {
    if (!tracking_) return true;
    const auto bits = [](int8_t v) { return uint32_t(v) & 127u; };
    return seen_.insert(bits(from.x) << 21 | bits(from.y) << 14 | bits(to.x) << 7 | bits(to.y))
        .second;
  }

 private:
  bool tracking_;
  std::unordered_set<uint32_t> seen_;
};

// Where a text's glyphs go: each glyph is drawn from its origin, `units` along the baseline.
struct StrokedText {
  GraphicsScreen& screen;
  Scale sx, sy;
  int64_t left, base;
  uint8_t color;

  // A glyph whose first operation draws starts from its own origin.
  void draw_glyph(std::span<const StrokeOp> ops, int64_t units) const {
    SegmentsDrawn drawn(ops.size());
    StrokeOp pen{};
    int64_t pen_x = left + sx.of(units), pen_y = base;
    for (const StrokeOp& op : ops) {
      const int64_t px = left + sx.of(units + op.x), py = base - sy.of(op.y);
      if (op.draw && drawn.first_time(pen, op)) draw_line(screen, pen_x, pen_y, px, py, color);
      pen = op, pen_x = px, pen_y = py;
    }
  }
};

void draw_stroked(const ChrFont& font, int x, int y, const char* text) {
  const Scale sx = scale_x(), sy = scale_y();
  const StrokedText out{machine_display().gfx,
                        sx,
                        sy,
                        left_edge(x, sx.of(stroked_units(font, text))),
                        stroked_baseline(font, y),
                        uint8_t(graphics_state().color)};
  int64_t units = 0;
  for (; *text; ++text) {
    const int code = static_cast<unsigned char>(*text);
    out.draw_glyph(font.glyph(code), units);
    units += font.width(code);
  }
}

// The block of pixels the text takes, from the top of its capitals to the bottom of its
// descenders.
TextRun run_box(int x, int y, const char* text) {
  const int width = int(text_pixels(text));
  const int left = int(left_edge(x, width));
  if (const ChrFont* font = stroked_font()) {
    const int64_t base = stroked_baseline(*font, y);
    const auto top = int(base - scale_y().of(font->top));
    return {text, left, top, width, int(base - scale_y().of(font->bottom)) - top + 1, 0};
  }
  const GraphicsState& g = graphics_state();
  const int height = 8 * g.size;
  const int top = g.justify_v == BOTTOM_TEXT   ? y - height + 1
                  : g.justify_v == CENTER_TEXT ? y - height / 2
                                               : y;
  return {text, left, top, width, height, 0};
}

// One dot of the 8x8 font, `size` pixels square.
void plot_dot(GraphicsScreen& screen, int64_t x, int64_t y, int size, uint8_t color) {
  for (int row = 0; row < size; ++row)
    for (int col = 0; col < size; ++col) plot(screen, int(x + col), int(y + row), color);
}

// For each row of the 8x8 font, a byte of 0xFF under each set dot, leftmost first: a row of
// eight pixels is then drawn in one step, with no test per pixel.
constexpr auto dot_masks = [] {
  std::array<std::array<uint8_t, 8>, 256> masks{};
  for (size_t bits = 0; bits < 256; ++bits)
    for (size_t dot = 0; dot < 8; ++dot) masks[bits][dot] = bits & (0x80u >> dot) ? 0xFF : 0;
  return masks;
}();

void draw_dot_row(uint8_t* pixels, uint8_t bits, uint8_t color) {
  uint64_t row, mask;
  std::memcpy(&row, pixels, sizeof row);
  std::memcpy(&mask, dot_masks[bits].data(), sizeof mask);
  row = (row & ~mask) | (mask & (0x0101010101010101u * color));
  std::memcpy(pixels, &row, sizeof row);
}

// One row of a character's dots from (x, y), each dot `size` pixels square.
void draw_font_row(GraphicsScreen& screen, int64_t x, int64_t y, uint8_t bits, int size,
                   uint8_t color) {
  if (size == 1 && x >= 0 && x + 8 <= screen.width && y >= 0 && y < screen.height)
    return draw_dot_row(&screen.pixels[size_t(y * screen.width + x)], bits, color);
  for (int dot = 0; dot < 8; ++dot)
    if (bits & (0x80 >> dot)) plot_dot(screen, x + dot * size, y, size, color);
}

void draw_bitmap(int x, int y, const char* text) {
  GraphicsScreen& screen = machine_display().gfx;
  const GraphicsState& g = graphics_state();
  const int size = g.size, height = 8 * size;
  const int64_t left = left_edge(x, text_pixels(text));
  const int64_t top = g.justify_v == BOTTOM_TEXT   ? y - height + 1
                      : g.justify_v == CENTER_TEXT ? y - height / 2
                                                   : y;
  for (int64_t cx = left; *text; ++text, cx += 8 * size) {
    const uint8_t* rows = graphics_font_8x8[static_cast<unsigned char>(*text)];
    for (int row = 0; row < 8; ++row)
      if (rows[row] != 0)
        draw_font_row(screen, cx, top + row * size, rows[row], size, uint8_t(g.color));
  }
}

}  // namespace

void settextstyle(int font, int direction, int size) {
  GraphicsState& g = graphics_state();
  g.font = font;
  if (font != DEFAULT_FONT && !graphics_font(font)) g.font = DEFAULT_FONT;
  g.direction = direction;
  g.size = size < 0 ? 1 : size > 10 ? 10 : size;
  if (g.font == DEFAULT_FONT && g.size == USER_CHAR_SIZE) g.size = 1;
}

void settextjustify(int horizontal, int vertical) {
  GraphicsState& g = graphics_state();
  if (horizontal >= LEFT_TEXT && horizontal <= RIGHT_TEXT) g.justify_h = horizontal;
  if (vertical >= BOTTOM_TEXT && vertical <= TOP_TEXT) g.justify_v = vertical;
}

void setusercharsize(int multx, int divx, int multy, int divy) {
  GraphicsState& g = graphics_state();
  g.mult_x = multx, g.div_x = divx == 0 ? 1 : divx;
  g.mult_y = multy, g.div_y = divy == 0 ? 1 : divy;
  if (g.div_x < 0) g.mult_x = -g.mult_x, g.div_x = -g.div_x;
  if (g.div_y < 0) g.mult_y = -g.mult_y, g.div_y = -g.div_y;
}

void outtextxy(int x, int y, const char* text) {
  if (!graphics_state().active || !text) return;
  if (const ChrFont* font = stroked_font())
    draw_stroked(*font, x, y, text);
  else
    draw_bitmap(x, y, text);
  keep_text_run(run_box(x, y, text));
  machine_touch();
}

int textwidth(const char* text) {
  const int64_t w = text ? text_pixels(text) : 0;
  return int(w > INT32_MAX ? INT32_MAX : w < INT32_MIN ? INT32_MIN : w);
}

int textheight(const char*) {
  const ChrFont* font = stroked_font();
  return font ? int(scale_y().of(font->top - font->bottom)) : 8 * graphics_state().size;
}

}  // namespace hdy
