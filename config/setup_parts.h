#pragma once
// The pieces of the Setup screen: the value column, the pickers, the CGA notice and the editors.
// Each picker and editor opens its box at the right of the screen and puts the covered cells back
// before it returns.
#include "config/adapter_clamp.h"

namespace hdy {

void setup_show_values();
// Runs the action of item 1-12 of the list of settings; the adapter list is clamped to the
// detected adapter.
void run_setup_item(int item, FoundAdapter detected);

// Pickers return the number of the chosen entry (from 1), or 0 after Esc.
// Colours first_color..15; the entry showing `excluded` cannot be chosen.
int pick_foreground(int first_color, int excluded);
// Colours 0..7 (entry = colour + 1); the entries of both excluded colours cannot be chosen.
int pick_background(int excluded, int also_excluded);
int pick_cga_hand_color();
int pick_words_setting();
int pick_hand_side();
// Sets the chosen adapter's preset (nothing after Esc); run_setup_item clamps it after.
void pick_adapter();
void cga_background_notice();

// Each editor changes its field of the configuration itself; Esc leaves it as it was.
void edit_text_file_name();
void edit_hand_size();
void edit_display_time();

}  // namespace hdy
