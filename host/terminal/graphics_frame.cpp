/*
 * Works out which block of cells a 4:3 picture takes, and separately unpacks palette-indexed
 * pixels into four bytes each; the two functions share no state.
 */
#include "host/terminal/graphics_frame.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace hdy {

namespace {

constexpr int default_cell_width = 8;
constexpr int default_cell_height = 16;

}  // namespace

CellRect fit_screen(const tty::Size& size, int rows) {
  const bool known = size.cell_width > 0 && size.cell_height > 0;
  const double cell_width = known ? size.cell_width : default_cell_width;
  const double cell_height = known ? size.cell_height : default_cell_height;
  CellRect r;
  // With cells of unknown size and 24 rows this gives 24 * 16 * 4 / (3 * 8) = 64 columns.
  r.columns = std::clamp(int(std::lround(rows * cell_height * 4 / (3 * cell_width))), 1,
                         std::max(size.columns, 1));
  // Taken from the clamped columns, so a narrow terminal lowers the height too: 40 columns give 15
  // rows, not 24.
  r.rows = std::clamp(int(std::lround(r.columns * cell_width * 3 / (4 * cell_height))), 1,
                      std::max(rows, 1));
  r.column = std::max(size.columns - r.columns, 0) / 2;
  r.row = std::max(rows - r.rows, 0) / 2;
  return r;
}

// Through a table of the sixteen colours' bytes, one 32-bit store a pixel.
bool to_rgba(const GraphicsScreen& screen, std::vector<uint8_t>& rgba) {
  rgba.clear();
  // The signs are tested first, as a negative size would turn huge when cast to size_t.
  if (screen.width <= 0 || screen.height <= 0 ||
      screen.pixels.size() != size_t(screen.width) * size_t(screen.height))
    return false;
  std::array<std::array<uint8_t, 4>, 16> colours{};
  for (size_t i = 0; i < colours.size(); ++i) {
    const uint32_t rgb = screen.palette[i];
    colours[i] = {uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb), 0xFF};
  }
  rgba.resize(screen.pixels.size() * 4);
  uint8_t* out = rgba.data();
  for (const uint8_t index : screen.pixels) {
    std::memcpy(out, colours[index & 0x0F].data(), 4);
    out += 4;
  }
  return true;
}

}  // namespace hdy
