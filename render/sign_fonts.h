#pragma once
// The two stroked fonts held in the program: MYFONT draws the hands, SMALL the prompts.
namespace hdy {

// Registers both with the graphics library, keeping their numbers in render_state; ends the
// program when one is refused.
void register_sign_fonts();

}  // namespace hdy
