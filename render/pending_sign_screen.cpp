#include "render/sign_screen.h"

namespace hdy {

SignLayout sign_layout;

// Graphics entry is not built yet.
void enter_graphics() {}
void set_sign_style() {}
void set_prompt_style() {}

}  // namespace hdy
