#pragma once
// A graphics screen as a block of symbol cells, matched here rather than by an image library:
// each cell's pixels are split into its quarters, a quarter is ink when any pixel in it is (so
// a stroke one pixel wide still marks a quarter: strokes are as bold as half a cell), and the
// cell takes the symbol of that pattern, in the cell's ink colour on its background. Only the cells
// whose pixels changed since the last frame are matched again.
#include <cstdint>
#include <vector>

#include "host/terminal/symbol_shapes.h"
#include "machine/screen.h"

namespace hdy {

// Pixels [first, last) along one side of a quarter cell or a cell.
struct PixelSpan {
  int first;
  int last;
};

// A symbol in two of the screen's palette indexes.
struct PictureCell {
  char32_t symbol = U' ';
  uint8_t ink = 0;
  uint8_t background = 0;
};

class SymbolPicture {
 public:
  explicit SymbolPicture(Charset charset) : charset_(charset) {}
  // The cells, row by row, that show `screen` in `columns` x `rows` cells, the screen's runs of
  // text left out (they are written as characters); empty when the screen's pixels do not
  // match its size.
  const std::vector<PictureCell>& match(const GraphicsScreen& screen, int columns, int rows);

 private:
  void lay_out(int width, int height, int columns, int rows);
  void take_pixels(const GraphicsScreen& screen);
  bool cell_changed(int column, int row) const;
  PictureCell match_cell(int column, int row) const;
  unsigned ink_quarters(int column, int row, uint8_t background) const;
  bool has_other(PixelSpan across, PixelSpan down, uint8_t background) const;

  Charset charset_;
  int width_ = 0;
  int height_ = 0;
  int columns_ = 0;
  std::vector<PixelSpan> dots_across_;
  std::vector<PixelSpan> dots_down_;
  std::vector<uint8_t> pixels_;    // this frame's palette indexes, runs of text erased
  std::vector<uint8_t> previous_;  // the last frame's, empty when the cells are to be redone
  std::vector<bool> row_changed_;
  std::vector<PictureCell> cells_;
};

}  // namespace hdy
