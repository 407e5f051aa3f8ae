#pragma once
// Strokes as pen operations in exact-enough arithmetic: paths, dashes, the steps of `use`, and
// the final rounding to whole font units with the range check.
#include <vector>

#include "tools/fontc/compiled_font.h"
#include "tools/fontc/font_source.h"

namespace hdy::fontc {

// A pen operation before rounding, with the statement that produced it.
struct PenOp {
  bool draw = false;
  double x = 0;
  double y = 0;
  Where where;
};
using PenOps = std::vector<PenOp>;

constexpr int min_coordinate = -64, max_coordinate = 63;

PenOps path_ops(const Stroke& path);
// Dashes about 3 units long with gaps of about 2, evened out over each polyline.
PenOps dash_ops(const Stroke& dash);
void apply_steps(PenOps& ops, const std::vector<Step>& steps);
// Makes `where` the origin of every operation (the statement that placed them).
void place(PenOps& ops, const Where& where);
PenOps pen_ops(const std::vector<GlyphOp>& ops, const Where& where);
// Rounds to whole units; throws SourceError at an operation's origin when it falls outside
// -64..63. `glyph` names the character in the message.
std::vector<GlyphOp> round_ops(const PenOps& ops, int glyph);
// x -> width - x, checked like round_ops.
std::vector<GlyphOp> reflect(const std::vector<GlyphOp>& ops, int width, const Where& where,
                             int glyph);

}  // namespace hdy::fontc
