#include "config/config_record.h"

#include <cstring>

namespace hdy {

namespace {

struct SignedWord {
  size_t offset;
  int16_t Config::*field;
};
constexpr SignedWord signed_words[] = {
    {0, &Config::text_color},     {2, &Config::text_background}, {4, &Config::bar_color},
    {6, &Config::bar_background}, {8, &Config::hand_color},      {10, &Config::hand_background},
    {12, &Config::words_setting}, {26, &Config::hand_size},      {30, &Config::graph_driver},
    {32, &Config::graph_mode},    {34, &Config::hand_side}};
constexpr size_t display_ms_offset = 28, text_file_name_offset = 14, dict_set_offset = 36;
static_assert(dict_set_offset + sizeof(Config::dict_set) == config_record_size);

void put_word(ConfigRecord& record, size_t at, uint16_t value) {
  record[at] = uint8_t(value & 0xFF);
  record[at + 1] = uint8_t(value >> 8);
}

uint16_t get_word(const ConfigRecord& record, size_t at) {
  return uint16_t(record[at] | record[at + 1] << 8);
}

}  // namespace

ConfigRecord config_to_record(const Config& c) {
  ConfigRecord record{};
  for (const SignedWord& w : signed_words) put_word(record, w.offset, uint16_t(c.*w.field));
  put_word(record, display_ms_offset, c.display_ms);
  std::memcpy(&record[text_file_name_offset], c.text_file_name, sizeof c.text_file_name);
  std::memcpy(&record[dict_set_offset], c.dict_set, sizeof c.dict_set);
  return record;
}

Config config_from_record(const ConfigRecord& record) {
  Config c{};
  for (const SignedWord& w : signed_words) c.*w.field = int16_t(get_word(record, w.offset));
  c.display_ms = get_word(record, display_ms_offset);
  std::memcpy(c.text_file_name, &record[text_file_name_offset], sizeof c.text_file_name);
  std::memcpy(c.dict_set, &record[dict_set_offset], sizeof c.dict_set);
  return c;
}

}  // namespace hdy
