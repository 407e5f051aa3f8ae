#include "host/terminal/symbol_picture.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace hdy {

namespace {

// `dots` quarter cells over `pixels` pixels, each at least one pixel (a picture shown larger than
// its pixels repeats them).
std::vector<PixelSpan> spans(int pixels, int dots) {
  std::vector<PixelSpan> out(static_cast<size_t>(dots));
  for (int i = 0; i < dots; ++i) {
    const int first = std::min(int(int64_t(i) * pixels / dots), pixels - 1);
    out[size_t(i)] = {first, std::max(first + 1, int(int64_t(i + 1) * pixels / dots))};
  }
  return out;
}

// The pixels of the `index`th cell, whose dots are `per_cell` of `dots`.
PixelSpan cell_span(const std::vector<PixelSpan>& dots, int index, int per_cell) {
  const PixelSpan& first = dots[size_t(index * per_cell)];
  const PixelSpan& last = dots[size_t(index * per_cell + per_cell - 1)];
  return {first.first, std::max(first.last, last.last)};
}

bool sized(const GraphicsScreen& screen) {
  return screen.width > 0 && screen.height > 0 &&
         screen.pixels.size() == size_t(screen.width) * size_t(screen.height);
}

}  // namespace

const std::vector<PictureCell>& SymbolPicture::match(const GraphicsScreen& screen, int columns,
                                                     int rows) {
  if (!sized(screen) || columns <= 0 || rows <= 0) {
    cells_.clear();
    previous_.clear();
    return cells_;
  }
  if (screen.width != width_ || screen.height != height_ || columns != columns_ ||
      cells_.size() != size_t(columns) * size_t(rows))
    lay_out(screen.width, screen.height, columns, rows);
  take_pixels(screen);
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < columns; ++column)
      if (cell_changed(column, row))
        cells_[size_t(row * columns + column)] = match_cell(column, row);
  previous_.swap(pixels_);
  return cells_;
}

void SymbolPicture::lay_out(int width, int height, int columns, int rows) {
  width_ = width;
  height_ = height;
  columns_ = columns;
  dots_across_ = spans(width, columns * dots_across);
  dots_down_ = spans(height, rows * dots_down);
  cells_.assign(size_t(columns) * size_t(rows), PictureCell{});
  previous_.clear();
}

// The palette indexes of this frame, with the pixels of its runs of text set to background,
// and which rows of pixels differ from the last frame's.
void SymbolPicture::take_pixels(const GraphicsScreen& screen) {
  pixels_.resize(screen.pixels.size());
  std::transform(screen.pixels.begin(), screen.pixels.end(), pixels_.begin(),
                 [](uint8_t index) { return uint8_t(index & 0x0F); });
  for (const TextRun& run : screen.text_runs) {
    const int left = std::clamp(run.left, 0, width_);
    const int right = std::clamp(run.left + run.width, left, width_);
    for (int y = std::max(run.top, 0); y < std::min(run.top + run.height, height_); ++y)
      std::fill_n(&pixels_[size_t(y * width_ + left)], right - left, uint8_t(0));
  }
  row_changed_.assign(size_t(height_), true);
  if (previous_.size() != pixels_.size()) return;
  const size_t row_bytes = size_t(width_);
  for (int y = 0; y < height_; ++y)
    row_changed_[size_t(y)] = std::memcmp(&pixels_[size_t(y) * row_bytes],
                                          &previous_[size_t(y) * row_bytes], row_bytes) != 0;
}

bool SymbolPicture::cell_changed(int column, int row) const {
  if (previous_.size() != pixels_.size()) return true;
  const PixelSpan across = cell_span(dots_across_, column, dots_across);
  const PixelSpan down = cell_span(dots_down_, row, dots_down);
  for (int y = down.first; y < down.last; ++y) {
    const size_t at = size_t(y * width_ + across.first);
    if (row_changed_[size_t(y)] &&
        std::memcmp(&pixels_[at], &previous_[at], size_t(across.last - across.first)) != 0)
      return true;
  }
  return false;
}

// The background is palette index 0 where the cell has any, else its commonest index; the
// ink is the commonest of the others, and every quarter holding a pixel other than the
// background is ink.
PictureCell SymbolPicture::match_cell(int column, int row) const {
  const PixelSpan across = cell_span(dots_across_, column, dots_across);
  const PixelSpan down = cell_span(dots_down_, row, dots_down);
  std::array<int, 16> counts{};
  for (int y = down.first; y < down.last; ++y)
    for (int x = across.first; x < across.last; ++x) ++counts[pixels_[size_t(y * width_ + x)]];
  const auto commonest = [&counts](int skip) {
    int best = skip == 0 ? 1 : 0;
    for (int i = 0; i < 16; ++i)
      if (i != skip && counts[size_t(i)] > counts[size_t(best)]) best = i;
    return best;
  };
  const auto background = uint8_t(counts[0] > 0 ? 0 : commonest(-1));
  const auto ink = uint8_t(commonest(background));
  if (counts[ink] == 0) return {U' ', background, background};
  return {shape_symbol(charset_, ink_quarters(column, row, background)), ink, background};
}

// Bit `row * dots_across + column` for each quarter of the cell holding other than background.
unsigned SymbolPicture::ink_quarters(int column, int row, uint8_t background) const {
  unsigned dots = 0;
  for (int dot_row = 0; dot_row < dots_down; ++dot_row)
    for (int dot_column = 0; dot_column < dots_across; ++dot_column) {
      const PixelSpan& x = dots_across_[size_t(column * dots_across + dot_column)];
      const PixelSpan& y = dots_down_[size_t(row * dots_down + dot_row)];
      if (has_other(x, y, background)) dots |= 1u << (dot_row * dots_across + dot_column);
    }
  return dots;
}

bool SymbolPicture::has_other(PixelSpan across, PixelSpan down, uint8_t background) const {
  for (int y = down.first; y < down.last; ++y) {
    const uint8_t* line = &pixels_[size_t(y * width_)];
    for (int x = across.first; x < across.last; ++x)
      if (line[x] != background) return true;
  }
  return false;
}

}  // namespace hdy
