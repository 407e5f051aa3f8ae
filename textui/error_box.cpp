/*
 * Shows a two-line alert and holds the program until a key is pressed.
 */
#include "textui/error_box.h"

#include "textui/box.h"
#include "textui/drain_keys.h"
#include "textui/write_at.h"

namespace hdy {

void show_error_box(const char* first, const char* second, ColorPair normal) {
  open_box(16, 5, 65, 14, 1);
  write_at(3, 3, first);
  write_at(3, 4, second);
  write_at(3, 7, "Press any key to continue...");
  // Affects later text only; cells already drawn keep their colours.
  use_colors(normal);
  getch_drained();
}

}  // namespace hdy
