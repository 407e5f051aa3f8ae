// Reading the configured set's dictionary file into the table, once at start.
#include <cstring>
#include <string>
#include <vector>

#include "config/config.h"
#include "dictionary/dict_state.h"
#include "dictionary/dictionary.h"
#include "machine/machine.h"
#include "textui/console/console.h"

namespace hdy {

namespace {

// A damaged HDY.CFG may leave the set name without its zero byte: at most four characters count.
constexpr size_t set_name_length = 4;

// The text of a field up to its zero byte, or up to the field's end when it has none.
void copy_text(char* to, const uint8_t* field, int size) {
  const void* zero = std::memchr(field, 0, size_t(size));
  const size_t length = zero ? size_t(static_cast<const uint8_t*>(zero) - field) : size_t(size);
  std::memcpy(to, field, length);
  to[length] = '\0';
}

DictEntry decode(const uint8_t* record) {
  DictEntry entry{};
  entry.glyph = record[dict_glyph_offset];
  copy_text(entry.word, record + dict_word_offset, dict_word_field);
  copy_text(entry.line1, record + dict_line1_offset, dict_line_field);
  copy_text(entry.line2, record + dict_line2_offset, dict_line_field);
  return entry;
}

std::string dictionary_file_name() {
  return std::string(config.dict_set, strnlen(config.dict_set, set_name_length)) + ".DCT";
}

[[noreturn]] void cannot_open() {
  static const char message[] =
      "\n\r\n\r  Can't open dictionary file.\n\r  Be sure dictionary files are in current "
      "directory.\n\r\n\r  Press any key to continue...";
  clrscr();
  cputs(message);
  getch();
  machine_end(1);
}

}  // namespace

void dict_load() {
  dict_state.dict_count = 0;
  // The table holds 52 records: records beyond them are not read, never stored past the table.
  // An incomplete last record or a read error ends the set with the records read so far.
  constexpr size_t record_size = dict_record_size;
  const auto file =
      machine_storage().read_file(dictionary_file_name(), 0, size_t(dict_capacity) * record_size);
  if (!file) cannot_open();
  const std::vector<uint8_t>& bytes = file->bytes;
  for (size_t at = 0; bytes.size() - at >= record_size; at += record_size)
    dict_state.dict_table[dict_state.dict_count++] = decode(bytes.data() + at);
}

}  // namespace hdy
