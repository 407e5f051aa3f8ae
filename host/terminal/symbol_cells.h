#pragma once
// A graphics screen drawn as symbols is a block of terminal cells, each a character in a
// foreground and a background colour. This keeps what the terminal shows and writes only the
// cells that differ, as the text screen's renderer does.
#include <cstdint>
#include <string>
#include <vector>

#include "host/terminal/graphics_frame.h"
#include "host/terminal/terminal_traits.h"

namespace hdy {

struct SymbolCell {
  char32_t symbol = ' ';
  // 0xRRGGBB in true colour, else an ANSI colour number 0-15.
  uint32_t foreground = 0;
  uint32_t background = 0;
  bool operator==(const SymbolCell&) const = default;
};

class SymbolCells {
 public:
  explicit SymbolCells(const TerminalTraits& traits) : traits_(traits) {}
  // Forgets what the terminal shows, so that the next drawing writes every cell.
  void invalidate() { shown_.clear(); }
  // Appends what brings the terminal from the last drawing to `cells` (row by row) in `place`.
  void draw(const std::vector<SymbolCell>& cells, const CellRect& place, std::string& out);

 private:
  void append_colors(const SymbolCell& cell, std::string& out) const;

  TerminalTraits traits_;
  std::vector<SymbolCell> shown_;
  CellRect shown_place_;
};

}  // namespace hdy
