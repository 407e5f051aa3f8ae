#pragma once
// The graphics library the program was written against, under its published names: modes,
// palettes, the stroked-font engine and the 8x8 default font, drawing into machine_display().gfx.
#include <cstddef>
#include <cstdint>

namespace hdy {

// Drivers and modes.
constexpr int DETECT = 0, CGA = 1, MCGA = 2, EGA = 3, VGA = 9;
constexpr int CGAC0 = 0, CGAHI = 4, EGAHI = 1, VGAHI = 2;

// graphresult codes.
constexpr int grOk = 0, grNoInitGraph = -1, grNotDetected = -2, grFileNotFound = -3,
              grInvalidDriver = -4, grNoLoadMem = -5, grInvalidMode = -10, grError = -11,
              grInvalidFont = -13, grInvalidFontNum = -14;

// Fonts, directions, sizes and justification.
constexpr int DEFAULT_FONT = 0, TRIPLEX_FONT = 1, SMALL_FONT = 2, SANS_SERIF_FONT = 3,
              GOTHIC_FONT = 4;
constexpr int HORIZ_DIR = 0, VERT_DIR = 1;
constexpr int USER_CHAR_SIZE = 0;
constexpr int LEFT_TEXT = 0, CENTER_TEXT = 1, RIGHT_TEXT = 2;
constexpr int BOTTOM_TEXT = 0, TOP_TEXT = 2;

// The library as at power-on: text mode, no font or driver registered, nothing detected.
void graphics_reset();

void detectgraph(int* driver, int* mode);
// Registers a CHR image held in the program; the slot its four-letter name selects, or a
// negative code when the image is refused. The image must stay valid for the whole run.
int registerfarbgifont(const uint8_t* image, size_t size);
// The drivers held in the program. initgraph runs a driver only once it has been registered.
struct BgiDriver {
  int id;
};
extern const BgiDriver CGA_driver;     // CGA and MCGA modes
extern const BgiDriver EGAVGA_driver;  // EGA and VGA modes
int registerfarbgidriver(const BgiDriver& driver);
// The font number for a CHR file in the current directory, read and checked on first selection.
int installuserfont(const char* name);

void initgraph(int* driver, int* mode, const char* path);
int graphresult();
const char* grapherrormsg(int code);
void closegraph();
void restorecrtmode();

void cleardevice();
void setcolor(int color);
void setbkcolor(int color);
int getmaxx();
int getmaxy();

void settextstyle(int font, int direction, int size);
void settextjustify(int horizontal, int vertical);
void setusercharsize(int multx, int divx, int multy, int divy);
void outtextxy(int x, int y, const char* text);
int textwidth(const char* text);
int textheight(const char* text);

}  // namespace hdy
