#include "host/terminal/symbol_shapes.h"

#include <array>
#include <bit>

namespace hdy {

namespace {

// Each quarter of the cell solid or blank: lines as bold as half a cell, in the Block
// Elements that every font with box drawing has.
char32_t quadrants(unsigned dots) {
  constexpr std::array<char32_t, 16> shapes{U' ',   0x2598, 0x259D, 0x2580, 0x2596, 0x258C,
                                            0x259E, 0x259B, 0x2597, 0x259A, 0x2590, 0x259C,
                                            0x2584, 0x2599, 0x259F, 0x2588};
  return shapes[dots & 15];
}

// The Linux console's fonts have the halves and the full block: a pattern that is none of
// them is shaded by how much of the cell is ink.
char32_t console_block(unsigned dots) {
  constexpr std::array<char32_t, 16> exact{U' ', 0, 0,      0x2580, 0,      0x258C, 0, 0,
                                           0,    0, 0x2590, 0,      0x2584, 0,      0, 0x2588};
  constexpr std::array<char32_t, 5> shade{U' ', 0x2591, 0x2592, 0x2593, 0x2588};
  const char32_t symbol = exact[dots & 15];
  return symbol ? symbol : shade[size_t(std::popcount(dots & 15))];
}

// Top left, top right, bottom left, bottom right: the ASCII character whose marks fall there.
char32_t ascii_shape(unsigned dots) {
  constexpr std::array<char32_t, 16> shapes{U' ', U'`',  U'\'', U'"', U',', U'|', U'/', U'F',
                                            U'.', U'\\', U'|',  U'7', U'_', U'L', U'J', U'#'};
  return shapes[dots & 15];
}

}  // namespace

char32_t shape_symbol(Charset charset, unsigned dots) {
  switch (charset) {
    case Charset::unicode:
      return quadrants(dots);
    case Charset::console_font:
      return console_block(dots);
    case Charset::ascii:
      break;
  }
  return ascii_shape(dots);
}

}  // namespace hdy
