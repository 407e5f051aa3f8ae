#pragma once
// The configuration record: every user setting, one program-wide instance, zero until loaded.
#include <cstdint>

namespace hdy {

struct Config {
  int16_t text_color;
  int16_t text_background;
  int16_t bar_color;
  int16_t bar_background;
  int16_t hand_color;
  int16_t hand_background;
  int16_t words_setting;
  char text_file_name[12];  // up to 12 characters; a 12-character name has no terminator
  int16_t hand_size;
  uint16_t display_ms;
  int16_t graph_driver;
  int16_t graph_mode;
  int16_t hand_side;
  char dict_set[5];
};

extern Config config;

void config_defaults();
void config_load();
void config_save();

}  // namespace hdy
