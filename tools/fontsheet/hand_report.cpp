/*
 * Prints one row of figures for each hand, then compares the hands with one another. line()
 * measures a glyph and appends what faults() finds; check_j and check_side_hands look across the
 * whole set and print only when a rule is broken. Hands without a drawn line are reported as such
 * and not measured.
 */
#include "tools/fontsheet/hand_report.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace hdy::sheet {

namespace {

// The bounds are inclusive: 48 and 106 operations pass, 47 and 107 do not. Each text starts with a
// space so that it can follow the row directly.
std::string faults(size_t ops, const GlyphExtent& e, int width) {
  std::string f;
  if (ops < 48 || ops > 106) f += " ops-outside-48..106";
  if (e.top < 27 || e.top > 46) f += " top-outside-27..46";
  if (e.left < 1) f += " left-of-x1";
  if (e.right > width) f += " beyond-width";
  if (e.bottom < 0) f += " below-baseline";
  return f;
}

// Pen moves alone do not count, so a glyph holding just a move to the origin is not drawn.
bool drawn(const ChrFont& font, int code) {
  const auto& ops = font.glyph(code);
  return std::any_of(ops.begin(), ops.end(), [](const StrokeOp& op) { return op.draw; });
}

void line(const ChrFont& font, int code, std::ostream& out) {
  const auto& ops = font.glyph(code);
  if (!drawn(font, code)) return void(out << char(code) << "    not drawn\n");
  const GlyphExtent e = glyph_extent(ops);
  const int width = font.width(code);
  char text[160];
  std::snprintf(text, sizeof text, "%c  %4zu  x %3d..%-3d  y %3d..%-3d  width %3d  margin %3d",
                char(code), ops.size(), e.left, e.right, e.bottom, e.top, width, width - e.right);
  out << text << faults(ops.size(), e, width) << "\n";
}

const std::string hands = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

// J, with its motion marks, must have more operations than any other hand.
void check_j(const ChrFont& font, std::ostream& out) {
  if (!drawn(font, 'J')) return;
  std::string rivals;
  for (const char code : hands)
    if (code != 'J' && font.glyph(code).size() >= font.glyph('J').size())
      rivals += std::string(" ") + code + " " + std::to_string(font.glyph(code).size());
  // A tie is a fault as well: the comparison above lists hands with as many operations as J.
  if (!rivals.empty())
    out << "J (" << font.glyph('J').size() << " ops) must have the most; not fewer:" << rivals
        << "\n";
}

// The hands lying on their side must be the lowest.
void check_side_hands(const ChrFont& font, std::ostream& out) {
  const std::string side = "GHPQ";
  std::string lower;
  // Ends as the highest top among the four, so with tops 27, 28, 29 and 30 another hand at 29 is
  // listed and one at 30 is not. If none of the four is drawn it stays at -128, below any
  // coordinate of the font format, and nothing is listed.
  int side_top = -128;
  for (const char code : side)
    if (drawn(font, code)) side_top = std::max(side_top, glyph_extent(font.glyph(code)).top);
  for (const char code : hands)
    if (drawn(font, code) && side.find(code) == std::string::npos &&
        glyph_extent(font.glyph(code)).top < side_top)
      lower += std::string(" ") + code + " " + std::to_string(glyph_extent(font.glyph(code)).top);
  if (!lower.empty())
    out << "G H P Q (tops up to " << side_top << ") must be the lowest; lower:" << lower << "\n";
}

}  // namespace

void print_hand_report(const ChrFont& font, std::ostream& out) {
  out << "char  ops  extents               advance   right margin (about 5)\n";
  for (const char code : hands) line(font, code, out);
  check_j(font, out);
  check_side_hands(font, out);
}

}  // namespace hdy::sheet
