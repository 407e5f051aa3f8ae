#pragma once
// The small boxes of the Setup screen and the highlighted writes placed in them.

namespace hdy {

struct BoxRect {
  int left, top, right, bottom;
};

void open_setup_box(const BoxRect& box);
// Puts back the cells the box covered.
void close_setup_box(const BoxRect& box);
// In the highlight pair, which the normal pair then replaces again.
void write_highlighted(int x, int y, const char* text);

}  // namespace hdy
