#include "textui/console/console.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "machine/machine.h"

namespace hdy {

namespace {

constexpr int columns = TextScreen::columns, rows = TextScreen::rows;

struct Console {
  int left = 1, top = 1, right = columns, bottom = rows;  // the window, absolute
  int x = 1, y = 1;                                       // the cursor, window-relative
  uint8_t attribute = 0x07;
  int pending_scan = -1;  // second half of an extended key for getch
};
Console con;

TextScreen& screen() {
  return machine_display().text;
}

// Absolute, from 1. Loops fetch the screen once: it lies behind a call into the machine.
uint16_t& cell(TextScreen& s, int column, int row) {
  return s.cells[size_t((row - 1) * columns + (column - 1))];
}

void place_cursor() {
  TextScreen& s = screen();
  s.cursor_column = con.left + con.x - 2;
  s.cursor_row = con.top + con.y - 2;
  machine_touch();
}

// `count` cells from `first` set to `value`: the first is set, then copied over the rest in
// doubling blocks, a few block copies for what would be a store per cell, which the sanitizer
// builds check one by one.
void fill_cells(uint16_t* first, size_t count, uint16_t value) {
  first[0] = value;
  for (size_t done = 1; done < count; done *= 2)
    std::memcpy(first + done, first, std::min(done, count - done) * sizeof *first);
}

size_t window_width() {
  return size_t(con.right - con.left + 1);
}

void blank_row(TextScreen& s, int row) {
  fill_cells(&cell(s, con.left, row), window_width(), uint16_t(con.attribute << 8 | ' '));
}

void copy_row(TextScreen& s, int from, int to) {
  std::memcpy(&cell(s, con.left, to), &cell(s, con.left, from), window_width() * sizeof(uint16_t));
}

void scroll_window_up(TextScreen& s) {
  for (int row = con.top; row < con.bottom; ++row) copy_row(s, row + 1, row);
  blank_row(s, con.bottom);
}

void line_feed(TextScreen& s) {
  if (con.top + con.y - 1 < con.bottom)
    ++con.y;
  else
    scroll_window_up(s);
}

// `count` characters from the cursor on, each as it is, wrapping at the window's right edge.
void write_cells(TextScreen& s, const char* text, size_t count) {
  const auto attribute = uint16_t(con.attribute << 8);
  while (count > 0) {
    const int column = con.left + con.x - 1;
    const size_t piece = std::min(count, size_t(con.right - column + 1));
    uint16_t* const out = &cell(s, column, con.top + con.y - 1);
    for (size_t i = 0; i < piece; ++i) out[i] = uint16_t(attribute | uint8_t(text[i]));
    text += piece, count -= piece, con.x += int(piece);
    if (column + int(piece) > con.right) {  // the right edge was written
      con.x = 1;
      line_feed(s);
    }
  }
}

// One character as putch takes it, the cursor left for the caller to place: a run of them
// places it once.
void put_char(TextScreen& s, uint8_t c) {
  switch (c) {
    case 7:
      machine_host().bell();
      break;
    case 8:
      if (con.x > 1) --con.x;
      break;
    case 10:
      line_feed(s);
      break;
    case 13:
      con.x = 1;
      break;
    default:
      write_cells(s, reinterpret_cast<const char*>(&c), 1);
  }
}

bool on_screen(int left, int top, int right, int bottom) {
  return left >= 1 && top >= 1 && right <= columns && bottom <= rows && left <= right &&
         top <= bottom;
}

}  // namespace

void console_reset() {
  con = Console{};
}

void window(int left, int top, int right, int bottom) {
  if (!on_screen(left, top, right, bottom)) return;
  con.left = left, con.top = top, con.right = right, con.bottom = bottom;
  con.x = con.y = 1;
  place_cursor();
}

void clrscr() {
  TextScreen& s = screen();
  blank_row(s, con.top);
  for (int row = con.top + 1; row <= con.bottom; ++row) copy_row(s, con.top, row);
  con.x = con.y = 1;
  place_cursor();
}

void gotoxy(int x, int y) {
  if (x < 1 || y < 1 || x > con.right - con.left + 1 || y > con.bottom - con.top + 1) return;
  con.x = x, con.y = y;
  place_cursor();
}

int wherex() {
  return con.x;
}
int wherey() {
  return con.y;
}

void textcolor(int color) {
  con.attribute = uint8_t((con.attribute & 0x70) | (color & 0x8F));
}

void textbackground(int color) {
  con.attribute = uint8_t((con.attribute & 0x8F) | (color & 0x07) << 4);
}

int putch(int c) {
  put_char(screen(), uint8_t(c));
  place_cursor();
  return uint8_t(c);
}

// Runs of plain characters are written whole, the controls between them one by one.
int cputs(const char* text) {
  TextScreen& s = screen();
  const size_t length = std::strlen(text);
  for (size_t at = 0; at < length;) {
    const size_t plain = std::strcspn(text + at, "\a\b\n\r");
    write_cells(s, text + at, plain);
    at += plain;
    if (at < length) put_char(s, uint8_t(text[at++]));
  }
  place_cursor();
  return length > 0 ? static_cast<unsigned char>(text[length - 1]) : 0;
}

int cprintf(const char* format, ...) {
  char text[512];
  va_list args;
  va_start(args, format);
  const int n = std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  cputs(text);
  return n < 0 ? n : int(std::strlen(text));
}

int gettext(int left, int top, int right, int bottom, void* buffer) {
  if (!on_screen(left, top, right, bottom)) return 0;
  auto* out = static_cast<uint8_t*>(buffer);
  TextScreen& s = screen();
  for (int row = top; row <= bottom; ++row)
    for (int column = left; column <= right; ++column) {
      *out++ = uint8_t(cell(s, column, row));
      *out++ = uint8_t(cell(s, column, row) >> 8);
    }
  return 1;
}

int puttext(int left, int top, int right, int bottom, const void* buffer) {
  if (!on_screen(left, top, right, bottom)) return 0;
  const auto* in = static_cast<const uint8_t*>(buffer);
  TextScreen& s = screen();
  for (int row = top; row <= bottom; ++row)
    for (int column = left; column <= right; ++column, in += 2)
      cell(s, column, row) = uint16_t(in[0] | in[1] << 8);
  machine_touch();
  return 1;
}

int getch() {
  if (con.pending_scan >= 0) {
    const int scan = con.pending_scan;
    con.pending_scan = -1;
    return scan;
  }
  const uint16_t key = machine_next_key();
  if ((key & 0xFF) != 0) return key & 0xFF;
  con.pending_scan = key >> 8;
  return 0;
}

int kbhit() {
  return con.pending_scan >= 0 || machine_key_waiting();
}

int bioskey(int command) {
  if (command == 1) return machine_key_waiting() ? 1 : 0;
  return machine_next_key();
}

void delay(unsigned milliseconds) {
  machine_delay(milliseconds);
}

int int86(int interrupt, const REGS* in, REGS* out) {
  REGS result = *in;
  if (interrupt == 0x10 && in->ah() == 0x01) {
    screen().cursor_shape = in->x.cx;
    machine_touch();
  } else if (interrupt == 0x10 && in->ah() == 0x03) {
    result.x.cx = screen().cursor_shape;
    result.x.dx = uint16_t(screen().cursor_row << 8 | screen().cursor_column);
  }
  *out = result;
  return result.x.ax;
}

}  // namespace hdy
