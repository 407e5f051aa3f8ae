#pragma once
// Thin strokes vanish when a graphics screen is drawn in a terminal's few symbols: a line one
// pixel wide falls between the dots of a cell. Growing every stroke to the width of one dot
// first keeps each line of a hand.
#include <cstdint>

#include "machine/screen.h"

namespace hdy {

// Grows every pixel other than the background (index 0) by `x_radius` pixels to each side and
// `y_radius` up and down; a background pixel takes the nearest ink's colour.
void thicken_strokes(GraphicsScreen& screen, int x_radius, int y_radius);

// The radius that makes a one-pixel line at least one dot wide, when `pixels` are shown as
// `dots` dots.
int thickening_radius(int pixels, int dots);

}  // namespace hdy
