#pragma once
// A table of the hand glyphs' figures (operations, extents, width), for whoever draws them.
#include <ostream>

#include "render/graphics/chr_font.h"

namespace hdy::sheet {

// One line for each of A-Z and 0-9: operations (moves and lines, the end not counted), the
// extents and the advance width, with what lies outside the hands' bounds.
void print_hand_report(const ChrFont& font, std::ostream& out);

}  // namespace hdy::sheet
