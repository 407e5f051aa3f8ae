#pragma once
// The sign page of one dictionary word: its picture from the set's support font, the word and its
// two lines of description, on the graphics screen.
#include <cstdint>

namespace hdy {

extern int16_t support_font;         // the support font's number once installed
extern int16_t dict_graphics_error;  // 1 when the last enter_dict_graphics failed

// The baselines of the page's three texts, set with the layout for each adapter.
struct SignPageBaselines {
  int16_t word_y, line1_y, line2_y;
};
extern SignPageBaselines sign_page_baselines;

// Shows the sign page of record `index` (from 0) and returns in text mode.
void show_dict_sign(int index);
// Sets the page's layout, checks and installs the support font and enters graphics; on failure
// shows the error box, stays in text mode and sets dict_graphics_error.
void enter_dict_graphics();

}  // namespace hdy
