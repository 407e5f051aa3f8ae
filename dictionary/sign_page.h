#pragma once
// The sign page of one dictionary word: its picture from the set's support font, the word and its
// two lines of description, on the graphics screen.
#include <cstdint>

namespace hdy {

// The baselines of the page's three texts, set with the layout for each adapter.
struct SignPageBaselines {
  int16_t word_y, line1_y, line2_y;
};

// Shows the sign page of record `index` (from 0) and returns in text mode.
void show_dict_sign(int index);
// Sets the page's layout, checks and installs the support font and enters graphics; on failure
// shows the error box, stays in text mode and sets dict_state.dict_graphics_error.
void enter_dict_graphics();

}  // namespace hdy
