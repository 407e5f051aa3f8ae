#pragma once
#include <cstdint>

namespace hdy {

// Code page 437 glyphs, one byte a row, bit 7 the leftmost dot; generated at build time
// from Debian's console fonts.
extern const uint8_t text_font_8x16[256][16];    // the text screen's cells
extern const uint8_t graphics_font_8x8[256][8];  // the graphics screen's default font

}  // namespace hdy
