#pragma once
// One picture of the sheet: a fresh graphics screen in one of the program's modes with text
// drawn on it through the graphics library, exactly as the program draws it.
#include <optional>
#include <string>
#include <vector>

#include "machine/screen.h"

namespace hdy::sheet {

// One outtextxy call and the text style it is drawn in.
struct TextDraw {
  int font = 0;
  int size = 0;   // a fixed size 1-10, or 0 for the user scale below
  int scale = 1;  // user size: scale/1 across and up
  int justify_h = 0, justify_v = 0;
  int x = 0, y = 0;
  bool from_right = false;  // x counts from getmaxx leftwards to the text's end, as for the
                            // quiz's answers
  std::string text;
  int color = 15;
};

// A line drawn straight into the framebuffer, for guide marks (baseline, advance width).
struct Mark {
  int x0, y0, x1, y1, color;
};

struct TileSpec {
  int driver = 0, mode = 0;
  std::vector<TextDraw> texts;
  std::vector<Mark> marks;
  std::string label;  // drawn in the 8x8 font at the top-left of the crop box
  int label_color = 7;
};

struct Box {
  int left = 0, top = 0, right = -1, bottom = -1;  // inclusive; empty when right < left
  bool empty() const { return right < left; }
  int width() const { return right - left + 1; }
  int height() const { return bottom - top + 1; }
};

Box unite(const Box& a, const Box& b);
// The box of every pixel that is not the background.
Box ink_box(const GraphicsScreen& screen);

// Draws the tile on a fresh screen; the label goes at `label_at` (its top-left) when given.
GraphicsScreen render_tile(const TileSpec& tile, std::optional<std::pair<int, int>> label_at);

}  // namespace hdy::sheet
