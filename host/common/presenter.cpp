/*
 * Keeps a copy of the last display with its picture and blink phase, so that a blink redraws only
 * the cells it changes. A new version is drawn whole and sent as a frame; between versions,
 * blinking patches the same picture and sends the changed rectangles.
 */
#include "host/common/presenter.h"

#include <algorithm>

#include "host/common/blink.h"

namespace hdy {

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
  // Both comparisons need the old phase, so they come before it is overwritten.
  const bool cursor = phase.cursor_on != drawn_phase_.cursor_on;
  const bool text = phase.text_on != drawn_phase_.text_on;
  drawn_phase_ = phase;
  const std::vector<PixelRect> changed = redraw_blinking(phase, cursor, text);
  // Empty when only the phase of a hidden cursor has turned.
  if (!changed.empty()) sink_.update_frame(picture_, changed);
}

// Runs of blinking cells along each row are drawn as one block; the cursor's cell joins them.
std::vector<PixelRect> Presenter::redraw_blinking(BlinkPhase phase, bool cursor, bool text) {
  std::vector<PixelRect> changed;
  for (const CellRun& run : blinking_runs(shown_.text, text, cursor))
    changed.push_back(
        redraw_text_cells(picture_, shown_.text, run.row, run.first, run.last, phase));
  return changed;
}

// A negative value means no limit, so the larger one wins then: 300 and -1 give 300, and two of -1
// give -1.
int Presenter::nap_ms(int left, uint64_t now_ms) const {
  const int blink = next_blink_change(shown_, now_ms);
  if (blink < 0 || left < 0) return std::max(blink, left);
  return std::min(left, blink);
}

}  // namespace hdy
