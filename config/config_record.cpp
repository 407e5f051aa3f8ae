/*
 * Converts between Config and its byte record through offsets paired with member pointers, so that
 * writing and reading share one layout. Numbers and codes pass through uint16_t whatever their
 * type, while the two character fields are copied as raw bytes.
 */
#include "config/config_record.h"

#include <cstring>

namespace hdy {

namespace {

// A 16-bit field of the record: where it lies and the setting it holds.
template <class T>
struct Word {
  size_t offset;
  T Config::*field;
};
constexpr Word<int16_t> signed_words[] = {{0, &Config::text_color}, {2, &Config::text_background},
                                          {4, &Config::bar_color},  {6, &Config::bar_background},
                                          {8, &Config::hand_color}, {10, &Config::hand_background},
                                          {26, &Config::hand_size}, {32, &Config::graph_mode}};
constexpr Word<WordsSetting> words_setting{12, &Config::words_setting};
constexpr Word<uint16_t> display_ms{28, &Config::display_ms};
constexpr Word<AdapterCode> graph_driver{30, &Config::graph_driver};
constexpr Word<HandSide> hand_side{34, &Config::hand_side};
// The name's 12 bytes run from 14 to 25, right up to hand_size at 26.
constexpr size_t text_file_name_offset = 14, dict_set_offset = 36;
// The last field must end where the record does: 36 + 5 = 41.
static_assert(dict_set_offset + sizeof(Config::dict_set) == config_record_size);

// Low byte first: 500 is 0x01F4 and is stored as F4 01.
void put_word(ConfigRecord& record, size_t at, uint16_t value) {
  record[at] = uint8_t(value & 0xFF);
  record[at + 1] = uint8_t(value >> 8);
}

uint16_t get_word(const ConfigRecord& record, size_t at) {
  return uint16_t(record[at] | record[at + 1] << 8);
}

template <class T>
void put(ConfigRecord& record, const Config& c, const Word<T>& w) {
  put_word(record, w.offset, uint16_t(c.*w.field));
}

template <class T>
void get(const ConfigRecord& record, Config& c, const Word<T>& w) {
  // The cast restores the sign, so 0xFFFF read into an int16_t field becomes -1. A code outside
  // the enum's named values is kept, not rejected.
  c.*w.field = T(get_word(record, w.offset));
}

}  // namespace

ConfigRecord config_to_record(const Config& c) {
  ConfigRecord record{};
  for (const Word<int16_t>& w : signed_words) put(record, c, w);
  put(record, c, words_setting);
  put(record, c, display_ms);
  put(record, c, graph_driver);
  put(record, c, hand_side);
  // Copies the whole field by size, since a 12-character name has no zero byte at which a string
  // copy would stop.
  std::memcpy(&record[text_file_name_offset], c.text_file_name, sizeof c.text_file_name);
  std::memcpy(&record[dict_set_offset], c.dict_set, sizeof c.dict_set);
  return record;
}

Config config_from_record(const ConfigRecord& record) {
  Config c{};
  for (const Word<int16_t>& w : signed_words) get(record, c, w);
  get(record, c, words_setting);
  get(record, c, display_ms);
  get(record, c, graph_driver);
  get(record, c, hand_side);
  std::memcpy(c.text_file_name, &record[text_file_name_offset], sizeof c.text_file_name);
  std::memcpy(c.dict_set, &record[dict_set_offset], sizeof c.dict_set);
  return c;
}

}  // namespace hdy
