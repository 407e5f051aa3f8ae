/*
 * Draws the title and menu, runs the item chosen, and starts again without end; the way out is
 * choice 8, which ends the program. The value chosen is kept in shell_state, so the next menu
 * starts from it.
 */
#include "config/config_colors.h"
#include "render/graphics/graphics.h"
#include "shell/shell.h"
#include "shell/shell_state.h"
#include "shell/title_screen.h"
#include "textui/box.h"
#include "textui/console/console.h"
#include "textui/menu.h"

namespace hdy {

namespace {

struct MainItem {
  const char* label;
  int row;
};
constexpr MainItem main_items[] = {{"Letters", 2},    {"Words", 3}, {"Textfile", 4},  {"Quiz", 5},
                                   {"Dictionary", 6}, {"Setup", 7}, {"Help (F1)", 8}, {"Exit", 9}};

int select_from_main_menu() {
  window(1, 1, 80, 25);
  // The colours must be set before clrscr, which fills the window with those in force.
  use_normal_colors();
  clrscr();
  draw_title_screen();
  open_box(32, 5, 48, 14, 0);
  menu_clear(color_pairs());
  for (const MainItem& item : main_items) menu_add_item(item.row, 4, item.label);
  const int choice = menu_select(shell_state.main_selection, list_mode, 1);
  menu_clear(color_pairs());
  return choice;
}

}  // namespace

void main_menu() {
  shell_state.main_selection = 0;
  for (;;) {
    shell_state.main_selection = int16_t(select_from_main_menu());
    if (shell_state.main_selection == 0)
      shell_state.main_selection = 8;  // Esc moves the bar to Exit
    else
      run_main_choice(shell_state.main_selection);
    // Runs after each round, Esc included, so the next menu is drawn in text mode whatever the
    // choice did.
    restorecrtmode();
  }
}

}  // namespace hdy
