#include <algorithm>

#include "host/common/raster.h"
#include "machine/bitmap_fonts.h"

namespace hdy {

namespace {

constexpr int image_width = TextScreen::columns * text_cell_width;
constexpr int image_height = TextScreen::rows * text_cell_height;
constexpr int cga_cell_lines = 8;
constexpr int last_cell_row = text_cell_height - 1;

// The ninth dot of a cell: blank, except that the line-graphics codes repeat their eighth dot
// so that frames and bars run on unbroken.
bool ninth_dot(uint8_t code, uint8_t glyph_row) {
  return code >= 0xC0 && code <= 0xDF && (glyph_row & 1) != 0;
}

bool dot(uint8_t code, int x, int y) {
  const uint8_t glyph_row = text_font_8x16[code][y];
  if (x == 8) return ninth_dot(code, glyph_row);
  return (glyph_row & (0x80 >> x)) != 0;
}

struct CellColours {
  uint32_t foreground;
  uint32_t background;
  bool ink_shown;
};

CellColours cell_colours(uint8_t attribute, BlinkPhase phase) {
  const bool blinking = (attribute & 0x80) != 0;
  return {pc_palette[attribute & 0x0F], pc_palette[(attribute >> 4) & 0x07],
          !blinking || phase.text_on};
}

void draw_cell(RgbImage& image, const TextScreen& screen, int column, int row, BlinkPhase phase) {
  const uint8_t code = screen.character(column, row);
  const CellColours colours = cell_colours(screen.attribute(column, row), phase);
  const int left = column * text_cell_width;
  const int top = row * text_cell_height;
  for (int y = 0; y < text_cell_height; ++y) {
    uint32_t* out = &image.pixels[size_t((top + y) * image_width + left)];
    for (int x = 0; x < text_cell_width; ++x)
      out[x] = colours.ink_shown && dot(code, x, y) ? colours.foreground : colours.background;
  }
}

bool cursor_on_screen(const TextScreen& screen) {
  return screen.cursor_column >= 0 && screen.cursor_column < TextScreen::columns &&
         screen.cursor_row >= 0 && screen.cursor_row < TextScreen::rows;
}

void draw_cursor(RgbImage& image, const TextScreen& screen) {
  const CursorRows rows = cursor_rows(screen.cursor_shape);
  const int column = screen.cursor_column;
  const int row = screen.cursor_row;
  if (!rows.visible || !cursor_on_screen(screen)) return;
  const uint32_t colour = pc_palette[screen.attribute(column, row) & 0x0F];
  for (int y = rows.first; y <= rows.last; ++y) {
    uint32_t* out =
        &image
             .pixels[size_t((row * text_cell_height + y) * image_width + column * text_cell_width)];
    for (int x = 0; x < text_cell_width; ++x) out[x] = colour;
  }
}

}  // namespace

// Shapes whose lines all lie within 0-7 are in the 8-line form older programs set; like the
// VGA's cursor emulation, they are scaled to the 16-row cell (line n covers rows 2n and 2n+1),
// keeping the cell's bottom row free, so 0x0607 is an underline on rows 12-14. A start below
// the end, or below the cell, shows no cursor, as on the VGA.
CursorRows cursor_rows(uint16_t shape) {
  const int start = (shape >> 8) & 0x1F;
  const int end = shape & 0x1F;
  if ((shape & 0x2000) != 0 || start > end || start > last_cell_row) return {};
  if (end < cga_cell_lines) return {true, 2 * start, std::min(2 * end + 1, last_cell_row - 1)};
  return {true, start, std::min(end, last_cell_row)};
}

RgbImage render_text_screen(const TextScreen& screen, BlinkPhase phase) {
  RgbImage image{image_width, image_height,
                 std::vector<uint32_t>(size_t(image_width * image_height))};
  for (int row = 0; row < TextScreen::rows; ++row)
    for (int column = 0; column < TextScreen::columns; ++column)
      draw_cell(image, screen, column, row, phase);
  if (phase.cursor_on) draw_cursor(image, screen);
  return image;
}

PixelRect redraw_text_cells(RgbImage& image, const TextScreen& screen, int row, int first, int last,
                            BlinkPhase phase) {
  for (int column = first; column <= last; ++column) draw_cell(image, screen, column, row, phase);
  const bool cursor_here =
      screen.cursor_row == row && screen.cursor_column >= first && screen.cursor_column <= last;
  if (phase.cursor_on && cursor_here) draw_cursor(image, screen);
  return {first * text_cell_width, row * text_cell_height, (last - first + 1) * text_cell_width,
          text_cell_height};
}

}  // namespace hdy
