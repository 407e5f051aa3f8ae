/*
 * Turns the difference between two text screens into terminal escape sequences. Cells are compared
 * with a copy of those last written, and the position, colours and cursor look believed to be in
 * force are remembered so that they are not sent again. That memory holds only if the terminal
 * receives all the output, in order; after anything else has written to the terminal, invalidate
 * must come before the next draw.
 */
#include "host/terminal/cell_renderer.h"

#include <algorithm>
#include <string_view>

#include "host/common/cp437.h"
#include "host/common/raster.h"

namespace hdy {

namespace {

constexpr int columns = TextScreen::columns;

// PC colours are numbered blue-green-red, ANSI colours red-green-blue.
constexpr std::array<int, 8> ansi_of_pc = {0, 4, 2, 6, 1, 5, 3, 7};

void append_number(std::string& out, int n) {
  out += std::to_string(n);
}

void append_rgb(std::string& out, uint32_t rgb) {
  append_number(out, int(rgb >> 16 & 0xFF));
  out += ';';
  append_number(out, int(rgb >> 8 & 0xFF));
  out += ';';
  append_number(out, int(rgb & 0xFF));
}

}  // namespace

void CellRenderer::invalidate() {
  valid_ = false;
  colors_.reset();
  at_ = -1;
  look_.reset();
}

void CellRenderer::centre_in(int columns_there, int rows_there) {
  // Half of the spare room goes before the screen: 100x30 gives a left of 10 and a top of 2. The
  // old places are then wrong, so everything is drawn again.
  left_ = std::max(columns_there - columns, 0) / 2;
  top_ = std::max(rows_there - TextScreen::rows, 0) / 2;
  invalidate();
}

void CellRenderer::draw(const TextScreen& screen, std::string& out) {
  for (int i = 0; i < cell_count; ++i)
    if (!valid_ || shown_[size_t(i)] != screen.cells[size_t(i)])
      draw_cell(i, screen.cells[size_t(i)], out);
  valid_ = true;
  // Comes last because writing cells drags the terminal's cursor along.
  draw_cursor(screen, out);
}

void CellRenderer::draw_cell(int index, uint16_t cell, std::string& out) {
  // A run of neighbouring changed cells needs one move, as each character written advances the
  // cursor by itself.
  if (at_ != index) move_to(index, out);
  const auto attribute = uint8_t(cell >> 8 & 0x7F);  // blink is not shown
  if (colors_ != attribute) {
    append_colors(attribute, out);
    colors_ = attribute;
  }
  if (traits_.charset == Charset::ascii)
    out += cp437_to_ascii(uint8_t(cell));
  else
    append_utf8(out, cp437_to_unicode(uint8_t(cell)));
  // Autowrap is off, so after the last column the cursor stays there.
  at_ = index % columns + 1 < columns ? index + 1 : -1;
  shown_[size_t(index)] = cell;
}

// On the same row a column move is shorter than a full position.
void CellRenderer::move_to(int index, std::string& out) {
  out += "\x1b[";
  // An unknown position also needs the full form. Terminals count from 1, so with no offset index
  // 165 is row 3, column 6.
  if (at_ < 0 || at_ / columns != index / columns) {
    append_number(out, top_ + index / columns + 1);
    out += ';';
    append_number(out, left_ + index % columns + 1);
    out += 'H';
  } else {
    append_number(out, left_ + index % columns + 1);
    out += 'G';
  }
  at_ = index;
}

void CellRenderer::append_colors(uint8_t attribute, std::string& out) const {
  const int fg = attribute & 0x0F;
  const int bg = attribute >> 4 & 0x07;
  out += "\x1b[";
  if (traits_.colors == ColorDepth::truecolor) {
    out += "38;2;";
    append_rgb(out, pc_palette[size_t(fg)]);
    out += ";48;2;";
    append_rgb(out, pc_palette[size_t(bg)]);
  } else {
    // The upper eight foregrounds use codes from 90. Attribute 0x1E has foreground 14 and
    // background 1, which become 93 and 44.
    append_number(out, (fg < 8 ? 30 : 90) + ansi_of_pc[size_t(fg & 7)]);
    out += ';';
    append_number(out, 40 + ansi_of_pc[size_t(bg)]);
  }
  out += 'm';
}

void CellRenderer::draw_cursor(const TextScreen& screen, std::string& out) {
  const CursorRows rows = cursor_rows(screen.cursor_shape);
  const bool on_screen = screen.cursor_column >= 0 && screen.cursor_column < columns &&
                         screen.cursor_row >= 0 && screen.cursor_row < TextScreen::rows;
  CursorLook look = CursorLook::hidden;
  // A shape that begins in the upper half of the cell is shown as a block, one lower down as an
  // underline.
  if (rows.visible && on_screen)
    look = rows.first < text_cell_height / 2 ? CursorLook::block : CursorLook::underline;
  set_look(look, out);
  if (look == CursorLook::hidden) return;
  const int target = screen.cursor_row * columns + screen.cursor_column;
  if (at_ != target) move_to(target, out);
}

void CellRenderer::set_look(CursorLook look, std::string& out) {
  if (look_ == look) return;
  // Taken before look_ is overwritten. A change between block and underline leaves the cursor
  // visible, so the show sequence is sent only after hidden or unknown.
  const bool was_shown = look_.has_value() && *look_ != CursorLook::hidden;
  look_ = look;
  if (look == CursorLook::hidden) {
    out += "\x1b[?25l";
    return;
  }
  const bool block = look == CursorLook::block;
  // The Linux console sets its cursor shape by a sequence of its own, the others by the DECSCUSR
  // one.
  if (traits_.cursor == CursorStyle::linux_console)
    out += block ? "\x1b[?6c" : "\x1b[?2c";
  else
    out += block ? "\x1b[1 q" : "\x1b[3 q";  // blinking, as the PC's cursor does
  if (!was_shown) out += "\x1b[?25h";
}

}  // namespace hdy
