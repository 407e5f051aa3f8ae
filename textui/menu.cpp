#include "textui/menu.h"

#include "textui/console/console.h"
#include "textui/cursor.h"
#include "textui/textui_state.h"

namespace hdy {

namespace {

constexpr int grid_cells = 50, grid_width = 5;

MenuTable& table() {
  return textui_state.menu_table;
}

void show_item(int i, bool highlighted) {
  gotoxy(table().item_columns[i], table().item_rows[i]);
  use_colors(highlighted ? table().colors.highlight : table().colors.normal);
  cputs(table().item_labels[i]);
}

int fold(int c) {
  return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
}

// The first item whose label starts with the key, or -1.
int hot_key_item(KeyCode key) {
  for (int i = 0; i < table().item_count; ++i)
    if (fold(static_cast<unsigned char>(table().item_labels[i][0])) == fold(key)) return i;
  return -1;
}

// Up and Down walk the 50 cells column by column, wrapping from one column's end to the next.
int grid_up(int i) {
  if (i >= grid_width) return i - grid_width;
  return i == 0 ? grid_cells - 1 : grid_cells - grid_width + i - 1;
}

int grid_down(int i) {
  if (i >= grid_cells) return 0;
  if (i < grid_cells - grid_width) return i + grid_width;
  return i == grid_cells - 1 ? 0 : i - (grid_cells - grid_width) + 1;
}

// With fewer than 50 words some cells are empty: the move goes on in its direction until it
// reaches a cell that holds an item, so the bar never rests on an empty cell.
int grid_move(int i, int (*step)(int)) {
  int next = step(i);
  for (int guard = 0; next >= table().item_count && guard <= grid_cells; ++guard) next = step(next);
  return next < table().item_count ? next : i;
}

int wrap(int i, int count) {
  return (i % count + count) % count;
}

int moved(int current, KeyCode key, MenuMode mode) {
  const int count = table().item_count;
  const bool grid = mode == grid_mode;
  switch (key) {
    case key_up:
      return grid ? grid_move(current, grid_up) : wrap(current - 1, count);
    case key_down:
      return grid ? grid_move(current, grid_down) : wrap(current + 1, count);
    case key_left:
      return grid ? wrap(current - 1, count) : current;
    case key_right:
      return grid ? wrap(current + 1, count) : current;
    default:
      return current;
  }
}

// An empty menu offers nothing to choose: only Esc (or F1 where allowed) leaves it.
int select_nothing(bool allow_f1) {
  for (;;) {
    const KeyCode key = read_key();
    if (key == key_esc) return 0;
    if (key == key_f1 && allow_f1) return key_f1;
  }
}

int run_selection(int current, MenuMode mode, bool allow_f1) {
  for (;;) {
    show_item(current, true);
    const KeyCode key = read_key();
    show_item(current, false);
    if (key == key_enter) return current + 1;
    if (key == key_esc) return 0;
    if (key == key_f1 && allow_f1) return key_f1;
    if (key < 256) {
      const int hit = hot_key_item(key);
      if (hit >= 0) return hit + 1;
    }
    current = moved(current, key, mode);
  }
}

}  // namespace

KeyCode read_key() {
  return key_code(uint16_t(bioskey(0)));
}

void menu_clear(const ColorPairs& colors) {
  for (int i = 0; i < table().item_count; ++i) {
    table().item_labels[i] = "";
    table().item_rows[i] = 1;
    table().item_columns[i] = 1;
  }
  table().item_count = 0;
  table().colors = colors;
}

void menu_add_item(int row, int column, const char* label) {
  use_colors(table().colors.normal);
  if (table().item_count >= menu_capacity) return;
  const int i = table().item_count;
  table().item_labels[i] = label;
  table().item_rows[i] = int16_t(row);
  table().item_columns[i] = int16_t(column);
  gotoxy(column, row);
  cputs(label);
  ++table().item_count;
}

int menu_select(int start, MenuMode mode, bool allow_f1) {
  const int current = start >= 1 && start <= table().item_count ? start - 1 : 0;
  textui_state.saved_cursor_shape = get_cursor_shape();
  set_cursor_shape(hidden_cursor_shape);
  const int result =
      table().item_count == 0 ? select_nothing(allow_f1) : run_selection(current, mode, allow_f1);
  set_cursor_shape(textui_state.saved_cursor_shape);
  return result;
}

}  // namespace hdy
