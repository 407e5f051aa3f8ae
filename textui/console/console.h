#pragma once
// The PC text console under the names the program has always used: conio's window, cursor and
// coloured output, the BIOS keyboard and the video BIOS's cursor shape.
#include <cstdint>

namespace hdy {

// The console as at power-on: the whole screen as window, light grey on black, cursor at home.
void console_reset();
void window(int left, int top, int right, int bottom);
void clrscr();
void gotoxy(int x, int y);
int wherex();
int wherey();
void textcolor(int color);
void textbackground(int color);
int putch(int c);
int cputs(const char* text);
int cprintf(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Absolute screen cells; two bytes a cell (character, attribute), row by row. 0 when the
// rectangle does not lie on the screen.
int gettext(int left, int top, int right, int bottom, void* buffer);
int puttext(int left, int top, int right, int bottom, const void* buffer);
int getch();
int kbhit();
// Command 0 waits for a key (scan code high, ASCII low); 1 tells whether one waits (0 if none).
int bioskey(int command);
void delay(unsigned milliseconds);

struct WORDREGS {
  uint16_t ax, bx, cx, dx;
};
struct BYTEREGS {
  uint8_t al, ah, bl, bh, cl, ch, dl, dh;
};
// The register block of a software interrupt; x and h view the same registers.
struct REGS {
  WORDREGS x{};
  uint8_t ah() const { return uint8_t(x.ax >> 8); }
  void set_ah(uint8_t v) { x.ax = uint16_t((x.ax & 0x00FF) | v << 8); }
};
// Video BIOS (interrupt 10h): AH 01h sets the cursor shape from CX, AH 03h reads it into CX
// (and the cursor position into DX).
int int86(int interrupt, const REGS* in, REGS* out);

}  // namespace hdy
