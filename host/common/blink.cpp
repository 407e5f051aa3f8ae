/*
 * Derives blink phases from a millisecond clock alone, so nothing is remembered between calls and
 * the same time gives the same phase. From them it tells when a display must next be redrawn. The
 * cells to redraw are gathered separately, from the blink bit and the cursor.
 */
#include "host/common/blink.h"

#include <algorithm>

namespace hdy {

namespace {

bool any_cell_blinks(const TextScreen& screen) {
  return std::any_of(screen.cells.begin(), screen.cells.end(),
                     [](uint16_t cell) { return (cell & 0x8000) != 0; });
}

// At an exact multiple the result is the full period, not 0, so a wait never has zero length: with
// period 250, 500 gives 250 and 600 gives 150.
uint64_t until_next_multiple(uint64_t ms, uint64_t period) {
  return period - ms % period;
}

}  // namespace

BlinkPhase blink_phase_at(uint64_t ms) {
  return {(ms / text_blink_ms) % 2 == 0, (ms / cursor_blink_ms) % 2 == 0};
}

int next_blink_change(const Display& display, uint64_t ms) {
  if (display.graphics) return -1;
  // The cursor's period divides the text's, so each text change falls on a cursor change and
  // blinking cells need no look of their own here.
  if (cursor_rows(display.text.cursor_shape).visible)
    return int(until_next_multiple(ms, cursor_blink_ms));
  if (any_cell_blinks(display.text)) return int(until_next_multiple(ms, text_blink_ms));
  return -1;
}

bool cell_blinks(const TextScreen& screen, int column, int row) {
  return (screen.attribute(column, row) & 0x80) != 0;
}

bool cursor_shown_at(const TextScreen& screen, int column, int row) {
  return screen.cursor_column == column && screen.cursor_row == row &&
         cursor_rows(screen.cursor_shape).visible;
}

std::vector<CellRun> blinking_runs(const TextScreen& screen, bool text, bool cursor) {
  const auto wanted = [&](int column, int row) {
    return (cursor && cursor_shown_at(screen, column, row)) ||
           (text && cell_blinks(screen, column, row));
  };
  std::vector<CellRun> runs;
  for (int row = 0; row < TextScreen::rows; ++row)
    for (int column = 0; column < TextScreen::columns; ++column) {
      if (!wanted(column, row)) continue;
      int last = column;
      while (last + 1 < TextScreen::columns && wanted(last + 1, row)) ++last;
      runs.push_back({row, column, last});
      // The loop's increment then steps past the run, so no cell lands in two runs.
      column = last;
    }
  return runs;
}

bool blinked_since(const Display& display, const BlinkPhase& drawn, uint64_t ms) {
  const BlinkPhase phase = blink_phase_at(ms);
  const bool changed = phase.text_on != drawn.text_on || phase.cursor_on != drawn.cursor_on;
  return changed && next_blink_change(display, ms) >= 0;
}

}  // namespace hdy
