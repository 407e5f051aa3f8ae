#pragma once
// What the dictionary tests share: dictionary records and sets as bytes, configuration records
// for each adapter, a small picture font, and the highlighted cell of the word grid.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chr_fixture.h"
#include "host/scripted/scripted_host.h"
#include "tests/support/case_name.h"
#include "tests/support/run_program.h"
#include "tests/support/screen_text.h"

namespace hdy::test {

// One 176-byte record; a text as long as its field is stored without its zero byte.
std::string dict_record(int glyph, const std::string& word, const std::string& line1 = "",
                        const std::string& line2 = "");
// `count` records named W00, W01 ... with glyph 'A' and two lines naming the word.
std::string numbered_set(int count);

// HDY.CFG for an adapter with its presets (hand colour 14 on EGA and VGA, 3 on CGA), set "LS1D".
std::string config_file(Adapter adapter);
// The same record with other values for some fields.
struct ConfigChange {
  int graph_mode = -1;  // -1: the preset
  int hand_background = 0;
  const char* dict_set = nullptr;  // nullptr: "LS1D"
};
std::string config_file(Adapter adapter, const ConfigChange& change);

// Pixels of a rectangle of the graphics screen (inclusive) that are not the background.
InkBox ink_in(const GraphicsScreen& screen, int left, int top, int right, int bottom);

// A picture font: 'A' a 10 x 20 box standing on the baseline at x 0..10 (width 10), metrics
// top 20, bottom 0.
std::string box_picture_font();
std::string as_string(const std::vector<uint8_t>& bytes);

// The grid cell (from 0) shown in the highlight pair, or -1.
int highlighted_cell(const TextScreen& screen);
// The text without its trailing blanks.
std::string trimmed(const std::string& text);
// The rows of the screen from `first` to `last`, joined with newlines, for messages.
std::string rows(const TextScreen& screen, int first, int last);

}  // namespace hdy::test
