/*
 * Sets the console's current text and background colours from one pair.
 */
#include "textui/colors.h"

#include "textui/console/console.h"

namespace hdy {

void use_colors(ColorPair pair) {
  textcolor(pair.color);
  textbackground(pair.background);
}

}  // namespace hdy
