/*
 * Cuts the blinking runs of a text screen out as small pictures, one for each phase. The runs are
 * found first, then each is drawn in all four phases on one shared canvas and copied off after
 * each drawing. The phase number is the index of the copy, so both conversions must agree on its
 * bits.
 */
#include "host/common/blink_parts.h"

#include "host/common/blink.h"

namespace hdy {

namespace {

BlinkPhase phase_of_number(int number) {
  return {(number & text_cycle_bit) != 0, (number & cursor_cycle_bit) != 0};
}

// Nothing is clipped, so `rect` must lie within the image. Pixels are stored row after row, which
// puts the block's row y at y * width + rect.x.
RgbImage crop(const RgbImage& image, const PixelRect& rect) {
  RgbImage part{rect.width, rect.height, {}};
  part.pixels.reserve(size_t(rect.width * rect.height));
  for (int y = rect.y; y < rect.y + rect.height; ++y) {
    const auto row = image.pixels.begin() + (y * image.width + rect.x);
    part.pixels.insert(part.pixels.end(), row, row + rect.width);
  }
  return part;
}

// A run can hold both kinds: a blinking cell beside the cursor's cell gives 1 | 2 = 3.
int cycles_of(const TextScreen& screen, const CellRun& run) {
  int cycles = 0;
  for (int column = run.first; column <= run.last; ++column) {
    if (cell_blinks(screen, column, run.row)) cycles |= text_cycle_bit;
    if (cursor_shown_at(screen, column, run.row)) cycles |= cursor_cycle_bit;
  }
  return cycles;
}

BlinkPart drawn_part(RgbImage& canvas, const TextScreen& screen, const CellRun& run) {
  BlinkPart part;
  part.cycles = cycles_of(screen, run);
  for (int number = 0; number < blink_phase_count; ++number) {
    const BlinkPhase phase = phase_of_number(number);
    part.rect = redraw_text_cells(canvas, screen, run.row, run.first, run.last, phase);
    // Copied at once, since the next phase draws over the same cells.
    part.phases[size_t(number)] = crop(canvas, part.rect);
  }
  return part;
}

}  // namespace

int phase_number(BlinkPhase phase) {
  return (phase.text_on ? text_cycle_bit : 0) | (phase.cursor_on ? cursor_cycle_bit : 0);
}

// Each block is drawn in every phase on a picture of the screen's size, then cut out.
std::vector<BlinkPart> blink_parts(const Display& display) {
  if (display.graphics) return {};
  const std::vector<CellRun> runs = blinking_runs(display.text, true, true);
  if (runs.empty()) return {};
  RgbImage canvas{TextScreen::columns * text_cell_width, TextScreen::rows * text_cell_height, {}};
  canvas.pixels.resize(size_t(canvas.width * canvas.height));
  std::vector<BlinkPart> parts;
  for (const CellRun& run : runs) parts.push_back(drawn_part(canvas, display.text, run));
  return parts;
}

}  // namespace hdy
