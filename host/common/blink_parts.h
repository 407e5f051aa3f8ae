#pragma once
// What blinks on a text screen, drawn ahead in every phase of the two blink cycles, for a host
// that turns it over on its own clock: the browser's page, so that a blink never wakes the
// program.
#include <array>
#include <vector>

#include "host/common/raster.h"
#include "machine/screen.h"

namespace hdy {

inline constexpr int blink_phase_count = 4;
// A phase as a number: bit 0 set while blinking characters show, bit 1 while the cursor shows.
inline constexpr int text_cycle_bit = 1;
inline constexpr int cursor_cycle_bit = 2;
int phase_number(BlinkPhase phase);

// A block of neighbouring cells of one row that blinks: its pixels in each phase, by phase
// number, and the bits of the phase number that change it.
struct BlinkPart {
  PixelRect rect;
  int cycles = 0;
  std::array<RgbImage, blink_phase_count> phases;
};

// The blocks that blink on `display`; none on a graphics screen.
std::vector<BlinkPart> blink_parts(const Display& display);

}  // namespace hdy
