#pragma once
// Draws the machine's screens as RGB pictures at their native resolution, as a VGA shows them:
// the text screen in 9x16 cells (720x400), a graphics screen at its mode's size.
#include <cstdint>

#include "image/png_writer.h"
#include "machine/screen.h"

namespace hdy {

inline constexpr int text_cell_width = 9;
inline constexpr int text_cell_height = 16;

// Which half of the blink cycles is being drawn: blinking characters show their foreground only
// while `text_on`, the cursor shows only while `cursor_on`.
struct BlinkPhase {
  bool text_on = true;
  bool cursor_on = true;
};

// The rows first..last of a 16-row cell that the cursor covers, from its video-BIOS shape.
struct CursorRows {
  bool visible = false;
  int first = 0;
  int last = 0;
};
CursorRows cursor_rows(uint16_t shape);

// A block of pixels of a picture.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const PixelRect&) const = default;
};

RgbImage render_text_screen(const TextScreen& screen, BlinkPhase phase = {});
// Draws the cells `first`..`last` of one row again into `image` (a picture of `screen` from
// render_text_screen), with the cursor over them where it is and shown; returns their block.
PixelRect redraw_text_cells(RgbImage& image, const TextScreen& screen, int row, int first, int last,
                            BlinkPhase phase);
RgbImage render_graphics_screen(const GraphicsScreen& screen);
// Whichever of the two screens the display shows.
RgbImage render_display(const Display& display, BlinkPhase phase = {});

}  // namespace hdy
