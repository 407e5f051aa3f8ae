// The 36 hand drawings against their bounds. These fail while any hand is still missing or
// drawn outside them: they say which hand and which bound.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/fonts/font_images.h"

namespace hdy::test {
namespace {

// The 26 letters and then the 10 digits, the 36 codes the tests below go through.
std::string hands() {
  std::string codes;
  for (char c = 'A'; c <= 'Z'; ++c) codes += c;
  for (char c = '0'; c <= '9'; ++c) codes += c;
  return codes;
}

// Counts moves as well as drawn lines.
int operations(char code) {
  return int(myfont().glyph(code).size());
}

TEST(HandDrawings, OperationCountsWithinBounds) {
  for (const char code : hands()) {
    EXPECT_GE(operations(code), 48) << code;
    EXPECT_LE(operations(code), 106) << code;
  }
}

TEST(HandDrawings, ExtentsWithinBounds) {
  for (const char code : hands()) {
    SCOPED_TRACE(std::string(1, code));
    const GlyphExtent e = glyph_extent(myfont().glyph(code));
    EXPECT_GE(e.top, 27);
    EXPECT_LE(e.top, 46);
    EXPECT_GE(e.left, 1);
    // The right bound is the hand's own width, so it differs from hand to hand.
    EXPECT_LE(e.right, myfont().width(code));
    EXPECT_GE(e.bottom, 0);
  }
}

TEST(HandDrawings, JHasTheMostOperations) {
  for (const char code : hands()) {
    // The comparison is strict, so 'J' must be left out: it would fail against itself, and a tie
    // with it fails too.
    if (code != 'J') {
      EXPECT_LT(operations(code), operations('J')) << code;
    }
  }
}

TEST(HandDrawings, SideHandsAreTheLowest) {
  // Both start values lie beyond the -64..63 a coordinate can take, so the first hand of each
  // group replaces them.
  int upright_lowest = 127, side_highest = -128;
  for (const char code : hands()) {
    const int top = glyph_extent(myfont().glyph(code)).top;
    // G, H, P and Q form the side group. The tallest of them may at most equal the lowest of the
    // other hands.
    if (std::string("GHPQ").find(code) != std::string::npos)
      side_highest = std::max(side_highest, top);
    else
      upright_lowest = std::min(upright_lowest, top);
  }
  EXPECT_LE(side_highest, upright_lowest);
}

TEST(HandDrawings, VAndTwoShareOneDrawing) {
  const auto& v = myfont().glyph('V');
  const auto& two = myfont().glyph('2');
  // Equal sizes come first because the loop indexes two by the size of v. Strokes must match in
  // order as well as in shape; widths are not compared.
  ASSERT_EQ(v.size(), two.size());
  for (size_t i = 0; i < v.size(); ++i) {
    EXPECT_EQ(v[i].x, two[i].x);
    EXPECT_EQ(v[i].y, two[i].y);
    EXPECT_EQ(v[i].draw, two[i].draw);
  }
}

}  // namespace
}  // namespace hdy::test
