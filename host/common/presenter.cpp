#include "host/common/presenter.h"

#include <algorithm>

#include "host/common/blink.h"

namespace hdy {

namespace {

bool blinks(const TextScreen& screen, int column, int row) {
  return (screen.attribute(column, row) & 0x80) != 0;
}

}  // namespace

void Presenter::present(const Display& display, uint64_t now_ms) {
  if (display.version == shown_version_) return;
  shown_ = display;
  shown_version_ = display.version;
  drawn_phase_ = blink_phase_at(now_ms);
  picture_ = render_display(shown_, drawn_phase_);
  sink_.show_frame(picture_);
}

void Presenter::blink(uint64_t now_ms) {
  if (!blinked_since(shown_, drawn_phase_, now_ms)) return;
  const BlinkPhase phase = blink_phase_at(now_ms);
  const bool cursor =
      phase.cursor_on != drawn_phase_.cursor_on && cursor_rows(shown_.text.cursor_shape).visible;
  const bool text = phase.text_on != drawn_phase_.text_on;
  drawn_phase_ = phase;
  const std::vector<PixelRect> changed = redraw_blinking(phase, cursor, text);
  if (!changed.empty()) sink_.update_frame(picture_, changed);
}

// Runs of blinking cells along each row are drawn as one block; the cursor's cell joins them.
std::vector<PixelRect> Presenter::redraw_blinking(BlinkPhase phase, bool cursor, bool text) {
  const TextScreen& screen = shown_.text;
  const auto wanted = [&](int column, int row) {
    const bool cursor_cell = screen.cursor_column == column && screen.cursor_row == row;
    return (cursor && cursor_cell) || (text && blinks(screen, column, row));
  };
  std::vector<PixelRect> changed;
  for (int row = 0; row < TextScreen::rows; ++row)
    for (int column = 0; column < TextScreen::columns; ++column) {
      if (!wanted(column, row)) continue;
      int last = column;
      while (last + 1 < TextScreen::columns && wanted(last + 1, row)) ++last;
      changed.push_back(redraw_text_cells(picture_, screen, row, column, last, phase));
      column = last;
    }
  return changed;
}

int Presenter::nap_ms(int left, uint64_t now_ms) const {
  const int blink = next_blink_change(shown_, now_ms);
  if (blink < 0 || left < 0) return std::max(blink, left);
  return std::min(left, blink);
}

}  // namespace hdy
