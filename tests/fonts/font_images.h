#pragma once
// The fonts embedded in the program, decoded by the machine's CHR reader, for the tests.
#include "render/graphics/chr_font.h"

namespace hdy::test {

const ChrFont& myfont();
const ChrFont& small_font();

// The extremes of a glyph's coordinates.
struct Extent {
  int left = 127, right = -128, bottom = 127, top = -128;
};
Extent extent(const std::vector<StrokeOp>& ops);

}  // namespace hdy::test
