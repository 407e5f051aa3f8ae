#pragma once
// The sign dictionary: the loaded set's table, the word grid and the sign pages.
#include <cstdint>

namespace hdy {

// One record of a dictionary file, 176 bytes on disk: the picture's code, an unused byte, then
// the word (12 bytes), line 1 and line 2 (81 bytes each), each text ended by a zero byte within
// its field. In memory each text has one byte more, so a text that fills its field without a
// zero byte is kept up to the field's end and still ends.
constexpr int dict_record_size = 176;
constexpr int dict_word_offset = 2, dict_word_field = 12;
constexpr int dict_line1_offset = 14, dict_line2_offset = 95, dict_line_field = 81;

struct DictEntry {
  uint8_t glyph;
  char word[dict_word_field + 1];
  char line1[dict_line_field + 1];
  char line2[dict_line_field + 1];
};

constexpr int dict_capacity = 52;

// Loads the configured dictionary set at start; a set that cannot be opened ends the program.
void dict_load();
// The word grid and its sign pages, until Esc.
void dict_browser();

}  // namespace hdy
