/*
 * Compares each cell with a stored copy of the last drawing and appends escape sequences only for
 * those that differ. The copy is updated while the output is built, so the output must reach the
 * terminal whole or the two disagree until invalidate() is called. Cursor moves and colour changes
 * are left out where the cell written just before makes them needless.
 */
#include "host/terminal/symbol_cells.h"

#include "host/common/cp437.h"

namespace hdy {

namespace {

void append_rgb(std::string& out, uint32_t rgb) {
  out += std::to_string(rgb >> 16 & 0xFF) + ';' + std::to_string(rgb >> 8 & 0xFF) + ';' +
         std::to_string(rgb & 0xFF);
}

// ANSI colours 0-7 are SGR 30-37 (40-47 behind), the bright 8-15 are 90-97 (100-107).
int ansi_code(uint32_t colour, int base) {
  // Colour 12 with base 30 gives 30 + 60 + 4 = 94.
  return colour < 8 ? base + int(colour) : base + 60 + int(colour & 7);
}

bool same_place(const CellRect& a, const CellRect& b) {
  return a.column == b.column && a.row == b.row && a.columns == b.columns && a.rows == b.rows;
}

}  // namespace

void SymbolCells::draw(const std::vector<SymbolCell>& cells, const CellRect& place,
                       std::string& out) {
  // After invalidate() the sizes differ too. Symbol 0 equals no cell that holds a character, so
  // all of those are written.
  if (shown_.size() != cells.size() || !same_place(place, shown_place_)) {
    shown_.assign(cells.size(), SymbolCell{0, 0, 0});
    shown_place_ = place;
  }
  // Null until a cell is written, so each drawing sets its colours anew.
  const SymbolCell* colours = nullptr;
  for (int row = 0; row < place.rows; ++row) {
    bool placed = false;
    for (int column = 0; column < place.columns; ++column) {
      const size_t at = size_t(row * place.columns + column);
      if (at >= cells.size()) return;
      const SymbolCell& cell = cells[at];
      if (cell == shown_[at]) {
        // The cursor was not moved past this cell, so the next one written needs its position.
        placed = false;
        continue;
      }
      if (!placed)
        out += "\x1b[" + std::to_string(place.row + row + 1) + ';' +
               std::to_string(place.column + column + 1) + 'H';
      placed = true;
      if (!colours || colours->foreground != cell.foreground ||
          colours->background != cell.background)
        append_colors(cell, out);
      colours = &cell;
      append_utf8(out, cell.symbol);
      shown_[at] = cell;
    }
  }
}

void SymbolCells::append_colors(const SymbolCell& cell, std::string& out) const {
  out += "\x1b[";
  if (traits_.colors == ColorDepth::truecolor) {
    out += "38;2;";
    append_rgb(out, cell.foreground);
    out += ";48;2;";
    append_rgb(out, cell.background);
  } else {
    out += std::to_string(ansi_code(cell.foreground, 30)) + ';' +
           std::to_string(ansi_code(cell.background, 40));
  }
  out += 'm';
}

}  // namespace hdy
