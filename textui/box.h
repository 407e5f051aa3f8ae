#pragma once
// Framed pop-up boxes that save the cells they cover.
namespace hdy {

// Saves the rectangle (absolute cells from 1) in textui_state.screen_save_area, makes it the
// window, clears and frames it; the alert flag selects white on red first.
void open_box(int left, int top, int right, int bottom, int alert);

}  // namespace hdy
