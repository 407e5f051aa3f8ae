#include "tests/fonts/font_images.h"

#include <algorithm>
#include <stdexcept>

#include "render/fonts/embedded_fonts.h"

namespace hdy::test {

namespace {

ChrFont parsed(const uint8_t* data, size_t size) {
  std::string error;
  auto font = parse_chr(data, size, &error);
  if (!font) throw std::runtime_error("embedded font refused: " + error);
  return *font;
}

}  // namespace

const ChrFont& myfont() {
  static const ChrFont font = parsed(myfont_chr, myfont_chr_size);
  return font;
}

const ChrFont& small_font() {
  static const ChrFont font = parsed(small_chr, small_chr_size);
  return font;
}

Extent extent(const std::vector<StrokeOp>& ops) {
  Extent e;
  for (const StrokeOp& op : ops) {
    e.left = std::min<int>(e.left, op.x);
    e.right = std::max<int>(e.right, op.x);
    e.bottom = std::min<int>(e.bottom, op.y);
    e.top = std::max<int>(e.top, op.y);
  }
  return e;
}

}  // namespace hdy::test
