#pragma once
// A font ready to be written: the table of every code and the stroke runs the codes point to.
#include <cstddef>
#include <string>
#include <vector>

namespace hdy::fontc {

struct GlyphOp {
  bool draw = false;  // false: pen move to (x, y); true: line to (x, y)
  int x = 0;
  int y = 0;
};

struct CompiledGlyph {
  int width = 0;
  size_t run = 0;  // index into CompiledFont::runs
};

struct CompiledFont {
  std::string name;
  std::vector<std::string> descriptions;
  int first_char = 0;
  int top = 0;
  int baseline = 0;
  int bottom = 0;
  std::vector<CompiledGlyph> glyphs;       // one for each code from first_char
  std::vector<std::vector<GlyphOp>> runs;  // without the end operation
};

}  // namespace hdy::fontc
