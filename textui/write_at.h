#pragma once
// Text placed at a position of the current window.

namespace hdy {

// Writes `text` from column x, row y of the window (from 1) in the current colours.
void write_at(int x, int y, const char* text);

}  // namespace hdy
