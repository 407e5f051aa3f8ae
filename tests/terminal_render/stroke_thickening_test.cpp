#include "host/terminal/stroke_thickening.h"

#include <gtest/gtest.h>

namespace hdy {
namespace {

GraphicsScreen blank(int width, int height) {
  GraphicsScreen screen;
  screen.width = width;
  screen.height = height;
  screen.pixels.assign(size_t(width * height), 0);
  return screen;
}

uint8_t at(const GraphicsScreen& s, int x, int y) {
  return s.pixels[size_t(y * s.width + x)];
}

// A line one pixel wide grows to 2r+1 pixels, in its own colour; two lines of different
// colours each keep their side; what lies farther stays background.
TEST(StrokeThickening, GrowsLinesByTheRadiusInTheirColour) {
  GraphicsScreen screen = blank(20, 10);
  for (int y = 0; y < 10; ++y) {
    screen.pixels[size_t(y * 20 + 5)] = 14;
    screen.pixels[size_t(y * 20 + 9)] = 12;
  }
  thicken_strokes(screen, 2, 0);
  for (int y = 0; y < 10; ++y) {
    EXPECT_EQ(at(screen, 2, y), 0);
    for (int x = 3; x <= 7; ++x) EXPECT_EQ(at(screen, x, y), 14) << x;
    for (int x = 8; x <= 11; ++x) EXPECT_EQ(at(screen, x, y), 12) << x;
    EXPECT_EQ(at(screen, 12, y), 0);
  }
}

TEST(StrokeThickening, GrowsDownAndUpToo) {
  GraphicsScreen screen = blank(5, 9);
  screen.pixels[size_t(4 * 5 + 2)] = 3;
  thicken_strokes(screen, 1, 2);
  EXPECT_EQ(at(screen, 1, 2), 3);
  EXPECT_EQ(at(screen, 3, 6), 3);
  EXPECT_EQ(at(screen, 2, 1), 0);
  EXPECT_EQ(at(screen, 0, 4), 0);
}

TEST(StrokeThickening, RadiusMakesALineOneDotWide) {
  EXPECT_EQ(thickening_radius(640, 134), 2);  // dots of 4.8 pixels: a line of 5
  EXPECT_EQ(thickening_radius(480, 50), 5);   // dots of 9.6: a line of 11
  EXPECT_EQ(thickening_radius(320, 400), 0);  // dots smaller than pixels: nothing to grow
}

}  // namespace
}  // namespace hdy
