/*
 * Draws and clears the Setup boxes; closing paints the one shared save area over the rectangle, so
 * pass the rectangle just opened and open no second box between.
 */
#include "config/setup_box.h"

#include "config/config_colors.h"
#include "textui/box.h"
#include "textui/console/console.h"
#include "textui/textui_state.h"
#include "textui/write_at.h"

namespace hdy {

void open_setup_box(const BoxRect& box) {
  open_box(box.left, box.top, box.right, box.bottom, 0);
}

void close_setup_box(const BoxRect& box) {
  puttext(box.left, box.top, box.right, box.bottom, textui_state.screen_save_area);
}

void write_highlighted(int x, int y, const char* text) {
  use_highlight_colors();
  write_at(x, y, text);
  use_normal_colors();
}

}  // namespace hdy
