#pragma once
// textui's program-wide values, one instance, zero at power-on: the menu engine's table, the
// cursor shapes and the boxes' save area. Only one menu and one box are in use at a time, so
// each is shared in turn.
#include <cstdint>

#include "textui/menu.h"

namespace hdy {

struct TextuiState {
  MenuTable menu_table{};
  uint16_t saved_cursor_shape = 0;  // set when a menu selection begins
  uint16_t start_cursor_shape = 0;  // read at start-up, put back at exit
  // Room for 4000 cells, twice a full screen; every open_box overwrites it.
  uint8_t screen_save_area[8000]{};
};

extern TextuiState textui_state;

}  // namespace hdy
