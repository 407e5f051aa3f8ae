/*
 * Reads text cells and pixels back for a test to check. The text functions take positions from 1
 * and subtract 1 for the screen's own indices.
 */
#include "tests/support/screen_text.h"

#include <algorithm>

namespace hdy {

std::string screen_text(const TextScreen& screen, int column, int row, int length) {
  // Cut at the right edge: column 78 with length 10 gives 80 - 78 + 1 = 3 characters, and a
  // negative length gives none.
  std::string text(size_t(std::max(0, std::min(length, TextScreen::columns - column + 1))), ' ');
  for (size_t i = 0; i < text.size(); ++i)
    text[i] = char(screen.character(column - 1 + int(i), row - 1));
  return text;
}

std::string screen_row(const TextScreen& screen, int row) {
  return screen_text(screen, 1, row, TextScreen::columns);
}

std::vector<std::string> screen_rows(const TextScreen& screen) {
  std::vector<std::string> rows;
  for (int row = 1; row <= TextScreen::rows; ++row) rows.push_back(screen_row(screen, row));
  return rows;
}

uint8_t attribute_at(const TextScreen& screen, int column, int row) {
  return screen.attribute(column - 1, row - 1);
}

InkBox ink(const GraphicsScreen& screen) {
  // The box starts inside out, so the first inked pixel sets all four sides; a blank screen keeps
  // right and bottom at -1.
  InkBox box{0, screen.width, screen.height, -1, -1};
  for (int y = 0; y < screen.height; ++y)
    for (int x = 0; x < screen.width; ++x) {
      if (screen.pixels[size_t(y) * size_t(screen.width) + size_t(x)] == 0) continue;
      ++box.count;
      box.left = std::min(box.left, x), box.right = std::max(box.right, x);
      box.top = std::min(box.top, y), box.bottom = std::max(box.bottom, y);
    }
  return box;
}

}  // namespace hdy
