#pragma once
// State shared by the graphics library's files; not for the program.
#include <array>
#include <memory>
#include <string>

#include "render/graphics/chr_font.h"
#include "render/graphics/detected_adapter.h"

namespace hdy {

constexpr int first_user_font = 11;
constexpr int font_slots = 21;  // 0 the bitmap font, 1-4 the stroked built-ins, 11-20 installed

struct FontSlot {
  std::shared_ptr<const ChrFont> font;  // decoded when registered or first selected
  std::string file;                     // installed fonts: the file to read on first selection
  bool tried = false;                   // its file was read since it was (last) installed
};

struct GraphicsState {
  bool active = false;
  int driver = 0, mode = 0;
  int max_color = 15;
  int color = 15;
  int result = 0;
  int font = 0, direction = 0, size = 1;
  int justify_h = 0, justify_v = 2;
  int mult_x = 1, div_x = 1, mult_y = 1, div_y = 1;
  bool cga_registered = false, egavga_registered = false;
  std::array<FontSlot, font_slots> fonts;
  int last_width = 640;
  DetectedAdapter detected;
};

GraphicsState& graphics_state();
// Loads an installed font on its first selection; the font, or nothing (graphresult set).
const ChrFont* graphics_font(int slot);

}  // namespace hdy
