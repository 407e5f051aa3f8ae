#pragma once
// The configured colour pairs, handed to the text layer.
#include "textui/colors.h"

namespace hdy {

ColorPairs color_pairs();
void use_normal_colors();
void use_highlight_colors();

}  // namespace hdy
