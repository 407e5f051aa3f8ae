// The word grid: every word of the set in rows of five, chosen with the arrow keys, Enter or a
// word's first letter; each choice shows its sign page and comes back to the grid.
#include <algorithm>

#include "config/config_colors.h"
#include "dictionary/dict_state.h"
#include "dictionary/dictionary.h"
#include "dictionary/sign_page.h"
#include "textui/console/console.h"
#include "textui/drain_keys.h"
#include "textui/menu.h"
#include "textui/write_at.h"

namespace hdy {

namespace {

constexpr int cells_per_row = 5, first_column = 2, column_step = 16, first_row = 4;

// Cell k sits at column 2 + 16 * (k mod 5) of row 4 + k div 5. The menu holds 51 items, so a
// 52nd record (only a set larger than its grid has one) is not offered.
void add_words() {
  menu_clear(color_pairs());
  const int count = std::min<int>(dict_state.dict_count, menu_capacity);
  for (int k = 0; k < count; ++k)
    menu_add_item(first_row + k / cells_per_row, first_column + column_step * (k % cells_per_row),
                  dict_state.dict_table[k].word);
}

void draw_grid_screen() {
  window(1, 1, 80, 25);
  use_normal_colors();
  clrscr();
  write_at(5, 2, "Handory Sign Dictionary   (c) 2026 the Handory authors, Handory Project");
  add_words();
  write_at(5, 23, "Use arrow keys to highlight sign, then press <ENTER>.");
  write_at(5, 24, "<ESC> - main menu.");
}

}  // namespace

// The grid starts on the first word and, after a sign page, on the word just shown. With fewer
// than 50 words some cells are empty: Up and Down then go on in their direction past the empty
// cells to the next one holding a word (the menu engine's rule), so the bar never rests on an
// empty cell. A set without words shows the screen with no words, and Esc leaves it.
void dict_browser() {
  int last_choice = 0;
  for (;;) {
    draw_grid_screen();
    const int choice = menu_select(last_choice, grid_mode, 0);
    if (choice == 0) break;
    show_dict_sign(choice - 1);
    last_choice = choice;
  }
  drain_keys();
}

}  // namespace hdy
