#pragma once
// The alert box of every recoverable error: two lines of message, then a key to go on.
#include "textui/colors.h"

namespace hdy {

// White on red at columns 16 to 65, rows 5 to 14: the lines on its rows 3 and 4, "Press any key
// to continue..." on row 7. Then the normal pair, and one key is taken with any typed ahead. The
// box stays until the screen is drawn again.
void show_error_box(const char* first, const char* second, ColorPair normal);

}  // namespace hdy
