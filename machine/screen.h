#pragma once
// The machine's screens as the port hands them to a host: the text cells, the graphics pixels and
// the adapter a host reports.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "machine/storage.h"

namespace hdy {

// The 80x25 text screen: each cell is a code-page-437 character (low byte) and a PC attribute
// (high byte: foreground in bits 0-3, background in bits 4-6, blink in bit 7).
struct TextScreen {
  static constexpr int columns = 80;
  static constexpr int rows = 25;
  std::array<uint16_t, columns * rows> cells{};
  int cursor_column = 0;  // absolute, from 0
  int cursor_row = 0;
  uint16_t cursor_shape = 0x0607;  // video-BIOS form: start line high, end line low, 0x2000 hidden

  uint8_t character(int column, int row) const {
    return uint8_t(cells[size_t(row * columns + column)]);
  }
  uint8_t attribute(int column, int row) const {
    return uint8_t(cells[size_t(row * columns + column)] >> 8);
  }
};

// A run of text drawn on the graphics screen in a font of letters (the prompts' font or the
// bitmap font, not the hands): what it says, the block of pixels it takes, in which colour.
// A host whose picture is too coarse to read it can write it as characters instead.
struct TextRun {
  std::string text;
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  uint8_t color = 0;  // palette index
};

// The sixteen PC colours, 0xRRGGBB: the text screen's attributes and the graphics palettes
// draw from them.
inline constexpr std::array<uint32_t, 16> pc_palette = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

// The graphics screen: palette indexes at the mode's resolution and the colours they show.
struct GraphicsScreen {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;         // width * height palette indexes, row by row
  std::array<uint32_t, 16> palette{};  // 0xRRGGBB shown for each index
  std::vector<TextRun> text_runs;      // since the screen was last cleared, oldest first
};

// What a host presents. `version` grows with every change, so a host can skip an unchanged frame.
struct Display {
  bool graphics = false;
  TextScreen text;
  GraphicsScreen gfx;
  uint64_t version = 1;
};

// The display adapter a host reports to detectgraph.
enum class Adapter { none, cga, mcga, ega, vga };

}  // namespace hdy
