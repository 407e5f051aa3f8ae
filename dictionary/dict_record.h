#pragma once
// One record of a dictionary file, as the program reads it and the dictionary compiler writes
// it. A file is the records one after another, no header. A record is 176 bytes: the picture's
// code, an unused zero byte, then the word (12 bytes), line 1 and line 2 (81 bytes each), each
// text ended by a zero byte within its field unless it fills the field.
namespace hdy {

constexpr int dict_record_size = 176;
constexpr int dict_glyph_offset = 0;
constexpr int dict_word_offset = 2, dict_word_field = 12;
constexpr int dict_line1_offset = 14, dict_line2_offset = 95, dict_line_field = 81;
static_assert(dict_line2_offset + dict_line_field == dict_record_size);
// The program reads at most this many records of a file.
constexpr int dict_capacity = 52;

}  // namespace hdy
