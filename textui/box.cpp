#include "textui/box.h"

#include "textui/console/console.h"
#include "textui/textui_state.h"

namespace hdy {

namespace {

constexpr uint8_t top_left = 0xC9, horizontal = 0xCD, top_right = 0xBB, vertical = 0xBA,
                  bottom_right = 0xBC, bottom_left = 0xC8;

void put_at(int x, int y, uint8_t c) {
  gotoxy(x, y);
  putch(c);
}

// The frame covers window columns 1 to W and rows 1 to H, drawn in a fixed order, so the box's
// last column stays blank and the window never scrolls.
void draw_frame(int w, int h) {
  put_at(1, 1, top_left);
  for (int x = 2; x <= w - 1; ++x) put_at(x, 1, horizontal);
  put_at(w, 1, top_right);
  for (int y = 2; y <= h - 1; ++y) put_at(w, y, vertical);
  put_at(w, h, bottom_right);
  for (int x = w - 1; x >= 2; --x) put_at(x, h, horizontal);
  put_at(1, h, bottom_left);
  for (int y = h - 1; y >= 2; --y) put_at(1, y, vertical);
}

}  // namespace

void open_box(int left, int top, int right, int bottom, int alert) {
  if (alert) {
    textcolor(15);
    textbackground(4);
  }
  gettext(left, top, right, bottom, textui_state.screen_save_area);
  window(left, top, right, bottom);
  clrscr();
  draw_frame(right - left, bottom - top + 1);
}

}  // namespace hdy
