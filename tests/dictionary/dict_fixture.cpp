/*
 * Builds the byte images that tests write to disk and reads facts back from captured screens. Sets
 * are plain strings of fixed-size records, and numbered_set gives its records glyph 'A', the one
 * glyph that box_picture_font draws. The screen helpers work on finished snapshots and change
 * nothing.
 */
#include "dict_fixture.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "config/config.h"
#include "dictionary/dict_record.h"
#include "tests/support/config_file.h"

namespace hdy::test {

std::string dict_record(int glyph, const std::string& word, const std::string& line1,
                        const std::string& line2) {
  std::string record(dict_record_size, '\0');
  record[dict_glyph_offset] = char(glyph);
  record.replace(dict_word_offset, word.size(), word);
  record.replace(dict_line1_offset, line1.size(), line1);
  // A second line longer than its field makes the string grow, so the return cuts it back to one
  // record.
  record.replace(dict_line2_offset, line2.size(), line2);
  return record.substr(0, dict_record_size);
}

std::string numbered_set(int count) {
  std::string set;
  char word[16];
  for (int k = 0; k < count; ++k) {
    std::snprintf(word, sizeof word, "W%02d", k);
    set += dict_record('A', word, std::string("line one of ") + word,
                       std::string("line two of ") + word);
  }
  return set;
}

std::string config_file(Adapter adapter, const ConfigChange& change) {
  Config c = preset_config(adapter);
  if (change.graph_mode >= 0) c.graph_mode = int16_t(change.graph_mode);
  c.hand_background = int16_t(change.hand_background);
  if (change.dict_set) {
    // copy() adds no zero byte, so the field is cleared first; a name that fills it stays
    // unterminated.
    std::fill(std::begin(c.dict_set), std::end(c.dict_set), '\0');
    std::string(change.dict_set).copy(c.dict_set, sizeof c.dict_set);
  }
  return config_file_bytes(c);
}

std::string config_file(Adapter adapter) {
  return config_file(adapter, ConfigChange{});
}

std::string as_string(const std::vector<uint8_t>& bytes) {
  return std::string(bytes.begin(), bytes.end());
}

std::string box_picture_font() {
  return as_string(make_chr(
      "LS1S", 65, 2, 20, 0,
      {{'A', 10, {{false, 0, 0}, {true, 10, 0}, {true, 10, 20}, {true, 0, 20}, {true, 0, 0}}}}));
}

InkBox ink_in(const GraphicsScreen& screen, int left, int top, int right, int bottom) {
  // The box starts inside out, so the first inked pixel sets all four edges; without ink, count
  // stays 0 and left exceeds right.
  InkBox box{0, right + 1, bottom + 1, left - 1, top - 1};
  for (int y = std::max(top, 0); y <= std::min(bottom, screen.height - 1); ++y)
    for (int x = std::max(left, 0); x <= std::min(right, screen.width - 1); ++x) {
      if (screen.pixels[size_t(y * screen.width + x)] == 0) continue;
      ++box.count;
      box.left = std::min(box.left, x), box.right = std::max(box.right, x);
      box.top = std::min(box.top, y), box.bottom = std::max(box.bottom, y);
    }
  return box;
}

// With the default colours the bar is yellow on magenta.
int highlighted_cell(const TextScreen& screen) {
  // Cell 7 is column 34, row 5; cell 50 is row 14, just below the ten rows of the grid.
  for (int k = 0; k < 51; ++k)
    if (attribute_at(screen, 2 + 16 * (k % 5), 4 + k / 5) == 0x5E) return k;
  return -1;
}

std::string trimmed(const std::string& text) {
  // For blank or empty text npos + 1 wraps to 0, which gives an empty result.
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

std::string rows(const TextScreen& screen, int first, int last) {
  std::string text;
  for (int row = first; row <= last; ++row) text += screen_row(screen, row) + "\n";
  return text;
}

}  // namespace hdy::test
