/*
 * Reads the colour pairs from config anew at each call, so changed settings count from the next
 * use on.
 */
#include "config/config_colors.h"

#include "config/config.h"

namespace hdy {

ColorPairs color_pairs() {
  return {{config.text_color, config.text_background}, {config.bar_color, config.bar_background}};
}

void use_normal_colors() {
  use_colors(color_pairs().normal);
}

void use_highlight_colors() {
  use_colors(color_pairs().highlight);
}

}  // namespace hdy
