/*
 * Scales black and white checkerboards with SharpBilinear and inspects the output pixels. Two
 * tests draw a whole picture through one helper and look at sharpness and blending; the third
 * draws a single part and checks how far the output is touched. configure comes before draw in
 * each.
 */
#include "host/sdl/sharp_bilinear.h"

#include <gtest/gtest.h>

namespace hdy {
namespace {

RgbImage checkerboard(int width, int height) {
  RgbImage image{width, height, std::vector<uint32_t>(size_t(width * height))};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      image.pixels[size_t(y * width + x)] = (x + y) % 2 == 0 ? 0xFFFFFF : 0x000000;
  return image;
}

std::vector<uint32_t> scaled(const RgbImage& picture, Size2 target) {
  SharpBilinear scaler;
  scaler.configure({picture.width, picture.height}, target);
  // The filler is neither black nor white, so a pixel left unwritten shows up in the comparisons.
  std::vector<uint32_t> out(size_t(target.width * target.height), 0x123456);
  scaler.draw(picture, {0, 0, picture.width, picture.height}, out.data(), target.width);
  return out;
}

TEST(SharpBilinear, AWholeMultipleKeepsPixelsSharp) {
  const std::vector<uint32_t> out = scaled(checkerboard(4, 2), {12, 6});
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 12; ++x)
      EXPECT_EQ(out[size_t(y * 12 + x)], (x / 3 + y / 3) % 2 == 0 ? 0xFFFFFFu : 0u)
          << x << "," << y;
}

// Between whole multiples, only the output pixels where two screen pixels meet are blends.
TEST(SharpBilinear, BlendsOnlyWhereTwoPixelsMeet) {
  const std::vector<uint32_t> out = scaled(checkerboard(4, 1), {10, 1});
  int blends = 0;
  for (const uint32_t pixel : out) blends += pixel != 0xFFFFFF && pixel != 0;
  // At 2.5 output pixels per source pixel, the four pixels meet at 2.5, 5 and 7.5: three joins, so
  // at most three blends.
  EXPECT_LE(blends, 3);
  EXPECT_EQ(out[0], 0xFFFFFFu);
  EXPECT_EQ(out[9], 0u);
}

TEST(SharpBilinear, APartReachesOnlyTheOutputAroundIt) {
  const RgbImage picture = checkerboard(720, 400);
  SharpBilinear scaler;
  scaler.configure({720, 400}, {960, 720});
  std::vector<uint32_t> out(960 * 720, 0x123456);
  const PixelRect cell{9 * 10, 16 * 5, 9, 16};
  const PixelRect drawn = scaler.draw(picture, cell, out.data(), 960);
  // The scale is 4/3 across and 1.8 down, so the cell covers x 120 to 132 and y 144 to 172.8; the
  // bounds leave a small margin for blended edges.
  EXPECT_GE(drawn.x, 119);
  EXPECT_LE(drawn.x + drawn.width, 122 + 12);
  EXPECT_GE(drawn.y, 143);
  EXPECT_LE(drawn.y + drawn.height, 146 + 29);
  EXPECT_EQ(out[0], 0x123456u);
  EXPECT_NE(out[size_t((drawn.y + 2) * 960 + drawn.x + 2)], 0x123456u);
}

}  // namespace
}  // namespace hdy
