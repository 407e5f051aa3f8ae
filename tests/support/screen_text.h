#pragma once
// Screens as text, for tests: rows of the 80x25 cells as strings, positions counted from 1.
#include <string>
#include <vector>

#include "machine/screen.h"

namespace hdy {

// Row `row` (1-25) as 80 characters, code page 437 bytes as they are.
std::string screen_row(const TextScreen& screen, int row);
// `length` characters from (column, row).
std::string screen_text(const TextScreen& screen, int column, int row, int length);
std::vector<std::string> screen_rows(const TextScreen& screen);
uint8_t attribute_at(const TextScreen& screen, int column, int row);
// Number of pixels of the graphics screen that are not the background (index 0), and their box.
struct InkBox {
  int count = 0, left = 0, top = 0, right = -1, bottom = -1;
};
InkBox ink(const GraphicsScreen& screen);

}  // namespace hdy
