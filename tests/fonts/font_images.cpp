/*
 * Decodes each embedded CHR image on first use and hands out references to that one copy; an image
 * the reader refuses throws std::runtime_error with the reader's reason.
 */
#include "tests/fonts/font_images.h"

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

}  // namespace hdy::test
