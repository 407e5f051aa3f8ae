#include "config/config.h"
#include "config/config_colors.h"
#include "config/setup.h"
#include "config/setup_box.h"
#include "config/setup_parts.h"
#include "config/setup_tables.h"
#include "textui/box.h"
#include "textui/console/console.h"
#include "textui/menu.h"
#include "textui/write_at.h"

namespace hdy {

namespace {

constexpr int title_x = 11, title_y = 2;

void draw_setup_screen() {
  window(1, 1, 80, 25);
  use_normal_colors();
  clrscr();
  write_at(17, 2, "**  Handory  **");
  write_at(17, 24, "Use arrow keys to select, then press <ENTER>.");
  open_box(15, 3, 58, 22, 0);
  write_highlighted(title_x, title_y, "     S E T U P     ");
  menu_clear(color_pairs());
  for (int item = 1; item <= setup_item_count; ++item)
    menu_add_item(item + 3, 2, setup_labels[item - 1]);
  write_at(7, 18, "  Press <ESC> when finished. ");
  setup_show_values();
}

// The item's label stands in for the title while the item is worked on.
void show_item_as_title(int item) {
  write_at(title_x, title_y, "                      ");
  write_highlighted(title_x, title_y, setup_labels[item - 1]);
}

bool wants_save() {
  for (;;) {
    const KeyCode key = read_key();
    if (key == 'Y' || key == 'y') return true;
    if (key == 'N' || key == 'n') return false;
  }
}

// Over the line of the Esc hint; nothing is echoed. The changes stay in force either way.
void closing_question() {
  use_highlight_colors();
  write_at(3, 18, " Save new configuration file (Y/N)? ");
  if (wants_save()) config_save();
  clrscr();
}

}  // namespace

void setup_screen(FoundAdapter detected) {
  int last_item = 1;
  for (;;) {
    draw_setup_screen();
    const int item = menu_select(last_item, list_mode, 0);
    if (item == 0) break;
    show_item_as_title(item);
    last_item = item;
    menu_clear(color_pairs());
    run_setup_item(item, detected);
  }
  closing_question();
}

}  // namespace hdy
