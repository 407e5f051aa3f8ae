/*
 * Holds the one program-wide config, all zero at start, and fills in its default settings field by
 * field.
 */
#include <cstring>

#include "config/config.h"

namespace hdy {

Config config{};

void config_defaults() {
  config.text_color = 15;
  config.text_background = 1;
  config.bar_color = 14;
  config.bar_background = 5;
  config.hand_color = 3;
  config.hand_background = 0;
  config.words_setting = WordsSetting::one_hand;
  std::memcpy(config.text_file_name, "HDY.TXT", 8);  // with its terminator; the rest stays
  config.hand_size = 3;
  config.display_ms = 500;
  config.graph_driver = AdapterCode::cga;
  config.graph_mode = 0;
  config.hand_side = HandSide::right;
  // Four letters and the terminator fill the five-byte field exactly.
  std::memcpy(config.dict_set, "LS1D", 5);
}

}  // namespace hdy
