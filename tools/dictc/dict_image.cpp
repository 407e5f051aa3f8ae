/*
 * Lays the records out as fixed-size slots in one zeroed buffer, so record i starts at i times
 * dict_record_size.
 */
#include "tools/dictc/dict_image.h"

#include <algorithm>

#include "dictionary/dict_record.h"

namespace hdy::dictc {

namespace {

// Writes no terminator: the zeroed image supplies it, provided the text is shorter than its field,
// as max_word and max_line ensure.
void put_text(std::vector<uint8_t>& image, size_t at, const std::string& text) {
  std::copy(text.begin(), text.end(), image.begin() + std::ptrdiff_t(at));
}

}  // namespace

std::vector<uint8_t> dictionary_image(const std::vector<DictRecord>& records) {
  std::vector<uint8_t> image(records.size() * size_t(dict_record_size), 0);
  for (size_t i = 0; i < records.size(); ++i) {
    const size_t at = i * size_t(dict_record_size);
    image[at + dict_glyph_offset] = uint8_t(records[i].glyph);
    put_text(image, at + dict_word_offset, records[i].word);
    put_text(image, at + dict_line1_offset, records[i].line1);
    put_text(image, at + dict_line2_offset, records[i].line2);
  }
  return image;
}

}  // namespace hdy::dictc
