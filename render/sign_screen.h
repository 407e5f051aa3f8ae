#pragma once
// The graphics screen of the finger-spelling modes: where signs and prompts go, and their styles.
#include <cstdint>

namespace hdy {

struct SignLayout {
  int16_t sign_x;  // the point a sign is centred on
  int16_t sign_y;
  int16_t prompt_y;  // baseline of the prompt line
};

// Enters graphics for the configured adapter (clamped to the detected one), sets the layout,
// clears the screen in the hand colours; ends the program when graphics cannot be entered.
void enter_graphics();
void set_sign_style();
void set_prompt_style();

}  // namespace hdy
