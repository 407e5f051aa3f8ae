#pragma once
// render's program-wide values, one instance, zero at power-on: where signs and prompts go, and
// the numbers the graphics library gave the two embedded fonts at start-up.
#include <cstdint>

namespace hdy {

struct SignLayout {
  int16_t sign_x;  // the point a sign is centred on
  int16_t sign_y;
  int16_t prompt_y;  // baseline of the prompt line
};

struct RenderState {
  SignLayout sign_layout{};
  int16_t myfont_id = 0;
  int16_t small_font_id = 0;
};

extern RenderState render_state;

}  // namespace hdy
