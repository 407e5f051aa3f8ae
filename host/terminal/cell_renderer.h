#pragma once
// Draws the 80x25 text screen as UTF-8 (or ASCII) in the PC colours, centred in the terminal,
// writing only the cells that changed since the last drawing, and places the cursor in its
// shape.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "host/terminal/terminal_traits.h"
#include "machine/screen.h"

namespace hdy {

class CellRenderer {
 public:
  explicit CellRenderer(const TerminalTraits& traits) : traits_(traits) {}

  // Forgets what the terminal shows, so the next drawing writes every cell.
  void invalidate();
  // Centres the screen in a terminal of `columns` x `rows` (at the top left when smaller).
  void centre_in(int columns, int rows);
  // Appends to `out` what brings the terminal from the last drawing to `screen`.
  void draw(const TextScreen& screen, std::string& out);

 private:
  enum class CursorLook { hidden, underline, block };
  static constexpr int cell_count = TextScreen::columns * TextScreen::rows;

  void draw_cell(int index, uint16_t cell, std::string& out);
  void move_to(int index, std::string& out);
  void draw_cursor(const TextScreen& screen, std::string& out);
  void set_look(CursorLook look, std::string& out);
  void append_colors(uint8_t attribute, std::string& out) const;

  TerminalTraits traits_;
  std::array<uint16_t, cell_count> shown_{};
  bool valid_ = false;
  std::optional<uint8_t> colors_;  // attribute whose colours are in force
  int at_ = -1;                    // cell the terminal's cursor stands on, -1 unknown
  int left_ = 0;                   // the terminal's column and row of the screen's corner
  int top_ = 0;
  std::optional<CursorLook> look_;  // the cursor as the terminal shows it
};

}  // namespace hdy
