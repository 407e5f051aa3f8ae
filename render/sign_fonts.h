#pragma once
// The two stroked fonts held in the program: MYFONT draws the hands, SMALL the prompts.
#include <cstdint>

namespace hdy {

extern int16_t myfont_id;
extern int16_t small_font_id;

// Registers both with the graphics library; ends the program when one is refused.
void register_sign_fonts();

}  // namespace hdy
