#include "tools/dictc/dict_image.h"

#include <algorithm>

namespace hdy::dictc {

namespace {

void put_text(std::vector<uint8_t>& image, size_t at, const std::string& text) {
  std::copy(text.begin(), text.end(), image.begin() + std::ptrdiff_t(at));
}

}  // namespace

std::vector<uint8_t> dictionary_image(const std::vector<DictRecord>& records) {
  std::vector<uint8_t> image(records.size() * record_size, 0);
  for (size_t i = 0; i < records.size(); ++i) {
    const size_t at = i * record_size;
    image[at] = uint8_t(records[i].glyph);
    put_text(image, at + 2, records[i].word);
    put_text(image, at + 14, records[i].line1);
    put_text(image, at + 95, records[i].line2);
  }
  return image;
}

}  // namespace hdy::dictc
