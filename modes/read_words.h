#pragma once
// The line editor of the Words mode, on the graphics screen.
#include <cstdint>

namespace hdy {

// Edits `text` (cut to `limit` characters first) drawn with its bottom-left corner at (x, y):
// letters (as upper case), digits and spaces up to `limit`, Backspace. Returns the key that
// ended it, 13 (Enter) or 27 (Esc); `text` then holds the edited text, terminated.
int read_words(int16_t x, int16_t y, char* text, int16_t limit);

}  // namespace hdy
