#pragma once
// The configuration record: every user setting, one program-wide instance, zero until loaded.
#include <cstdint>
#include <string>

#include "config/adapter_clamp.h"
#include "config/config_codes.h"

namespace hdy {

struct Config {
  int16_t text_color;
  int16_t text_background;
  int16_t bar_color;
  int16_t bar_background;
  int16_t hand_color;
  int16_t hand_background;
  WordsSetting words_setting;
  char text_file_name[12];  // up to 12 characters; a 12-character name has no terminator
  int16_t hand_size;
  uint16_t display_ms;
  AdapterCode graph_driver;
  int16_t graph_mode;
  HandSide hand_side;
  char dict_set[5];
};

extern Config config;

void config_defaults();
// Reads HDY.CFG (defaults, with a notice, when there is none), then clamps the adapter to the
// detected one.
void config_load(FoundAdapter detected);
void config_save();
// The text file's name as set now: the field up to its zero byte, or all 12 characters.
std::string text_file_name();

}  // namespace hdy
