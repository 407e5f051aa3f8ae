#pragma once
// The blink cycles of the text screen, read off a millisecond clock: the cursor is on for 250 ms
// and off for 250 ms, blinking characters show for 500 ms and hide for 500 ms.
#include <cstdint>
#include <vector>

#include "host/common/raster.h"
#include "machine/screen.h"

namespace hdy {

inline constexpr uint64_t cursor_blink_ms = 250;
inline constexpr uint64_t text_blink_ms = 500;

BlinkPhase blink_phase_at(uint64_t ms);
// Milliseconds from `ms` until the picture of this display next changes by blinking, or -1
// when nothing on it blinks (a graphics screen, no visible cursor and no blinking cell).
int next_blink_change(const Display& display, uint64_t ms);
// True when the picture of this display, drawn in phase `drawn`, shows otherwise at `ms`.
bool blinked_since(const Display& display, const BlinkPhase& drawn, uint64_t ms);

// The cells `first`..`last` of one row.
struct CellRun {
  int row = 0;
  int first = 0;
  int last = 0;
};
bool cell_blinks(const TextScreen& screen, int column, int row);
// True when the cursor shows and stands on this cell.
bool cursor_shown_at(const TextScreen& screen, int column, int row);
// The runs of neighbouring cells along each row that blink in the cycles asked for: those with
// the blink bit when `text`, the cursor's cell when `cursor` and the cursor shows.
std::vector<CellRun> blinking_runs(const TextScreen& screen, bool text, bool cursor);

}  // namespace hdy
