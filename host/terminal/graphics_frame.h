#pragma once
// The pure parts of showing a graphics screen in a terminal: where it goes, and its pixels
// in the form an image library takes.
#include <cstdint>
#include <vector>

#include "host/terminal/tty.h"
#include "machine/screen.h"

namespace hdy {

// Cells from 0: the top-left cell and the size of a block of cells.
struct CellRect {
  int column = 0;
  int row = 0;
  int columns = 0;
  int rows = 0;
};

// The largest block of cells within the first `rows` rows of the terminal that shows a 4:3
// picture, centred. Cells of unknown size are taken to be twice as high as wide.
CellRect fit_screen(const tty::Size& size, int rows);
// Red, green, blue and alpha bytes for each pixel, row by row, into `rgba`; false (and `rgba`
// empty) when the screen's pixels do not match its size.
bool to_rgba(const GraphicsScreen& screen, std::vector<uint8_t>& rgba);

}  // namespace hdy
