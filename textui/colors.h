#pragma once
// Colour pairs as the text screens use them: the caller says which pair, the text layer only
// applies it.
#include <cstdint>

namespace hdy {

struct ColorPair {
  int16_t color = 7;
  int16_t background = 0;
};

// The two pairs every text screen uses: ordinary text and the highlight bar.
struct ColorPairs {
  ColorPair normal;
  ColorPair highlight;
};

void use_colors(ColorPair pair);

}  // namespace hdy
