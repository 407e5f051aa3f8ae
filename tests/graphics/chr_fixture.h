#pragma once
// Builds small CHR images for tests: each glyph a width and a list of (draw, x, y) operations.
#include <cstdint>
#include <string>
#include <vector>

#include "render/graphics/chr_font.h"

namespace hdy::test {

struct GlyphSpec {
  int code;
  int width;
  std::vector<StrokeOp> ops;
};

std::vector<uint8_t> make_chr(const std::string& name, int first, int count, int top, int bottom,
                              const std::vector<GlyphSpec>& glyphs);

}  // namespace hdy::test
