#pragma once
// The graphics screen of the finger-spelling modes: entering it with its layout (kept in
// render_state), and the styles of signs and prompts.
namespace hdy {

// Enters graphics for the configured adapter (clamped to the detected one), sets the layout,
// clears the screen in the hand colours; ends the program when graphics cannot be entered.
void enter_graphics();
void set_sign_style();
void set_prompt_style();

}  // namespace hdy
