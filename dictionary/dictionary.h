#pragma once
// The sign dictionary: the loaded set's table, the word grid and the sign pages.
#include <cstdint>

#include "dictionary/dict_record.h"

namespace hdy {

// A record as the table keeps it: each text has one byte more than its field, so a text that
// fills its field without a zero byte is kept up to the field's end and still ends.
struct DictEntry {
  uint8_t glyph;
  char word[dict_word_field + 1];
  char line1[dict_line_field + 1];
  char line2[dict_line_field + 1];
};

// Loads the configured dictionary set at start; a set that cannot be opened ends the program.
void dict_load();
// The word grid and its sign pages, until Esc.
void dict_browser();

}  // namespace hdy
