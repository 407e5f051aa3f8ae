/*
 * Registers the two embedded fonts and keeps the slot numbers that settextstyle takes later, so
 * this must run before a sign or prompt style is set.
 */
#include "render/sign_fonts.h"

#include <cstddef>

#include "render/fonts/embedded_fonts.h"
#include "render/graphics/graphics.h"
#include "render/render_state.h"
#include "textui/fatal_error.h"

namespace hdy {

namespace {

int16_t register_font(const uint8_t* image, size_t size, const char* message) {
  const int id = registerfarbgifont(image, size);
  // Accepted fonts get slots 1 to 4; a negative number is the library's error code.
  if (id < 0) fatal_error(message);
  return int16_t(id);
}

}  // namespace

void register_sign_fonts() {
  render_state.myfont_id =
      register_font(myfont_chr, myfont_chr_size, "\n\r\n\rError registering font: MYFONT\n");
  render_state.small_font_id =
      register_font(small_chr, small_chr_size, "\n\r\n\rError registering font: SMALL\n");
}

}  // namespace hdy
