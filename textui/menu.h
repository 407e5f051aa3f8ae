#pragma once
// The one menu engine: a shared table of items and a highlight bar driven by keys, in list mode
// (vertical lists) or grid mode (rows of five).
#include <cstdint>

#include "textui/colors.h"
#include "textui/keys.h"

namespace hdy {

constexpr int menu_capacity = 51;
enum MenuMode { list_mode = 1, grid_mode = 2 };

struct MenuTable {
  const char* item_labels[menu_capacity];
  int16_t item_rows[menu_capacity];
  int16_t item_columns[menu_capacity];
  int16_t item_count;
  ColorPairs colors;  // the items in the normal pair, the bar in the highlight pair
};

KeyCode read_key();
// Empties the table; its items will show in these colours.
void menu_clear(const ColorPairs& colors);
// Stores and prints the item in the normal pair; a 52nd item is not taken.
void menu_add_item(int row, int column, const char* label);
// The chosen item's number (from 1), 0 after Esc, 315 after F1 when allow_f1.
int menu_select(int start, MenuMode mode, bool allow_f1);

}  // namespace hdy
