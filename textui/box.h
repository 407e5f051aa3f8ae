#pragma once
// Framed pop-up boxes that save the cells they cover.
#include <cstdint>

namespace hdy {

// Room for 4000 cells, twice a full screen; every open_box overwrites it.
extern uint8_t screen_save_area[8000];

// Saves the rectangle (absolute cells from 1), makes it the window, clears and frames it; the
// alert flag selects white on red first.
void open_box(int left, int top, int right, int bottom, int alert);

}  // namespace hdy
