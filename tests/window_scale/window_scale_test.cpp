#include "host/sdl/window_scale.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/case_name.h"

namespace hdy {

void PrintTo(const Size2& size, std::ostream* out) {
  *out << size.width << "x" << size.height;
}

namespace {

// A display's usable area and the decorations a window manager adds, and what follows: the
// first window, the picture's block in it, and the whole-number scales of the 720x400 text
// screen and the 320x200 and 640x480 graphics screens in that block.
struct Case {
  const char* name;
  Size2 usable;
  Size2 decorations;
  Size2 window;
  Size2 text_scale;
  Size2 cga_scale;
  Size2 vga_scale;
};

void PrintTo(const Case& c, std::ostream* out) {
  *out << c.name;
}

Size2 prescale(Size2 source, Size2 target) {
  return {integer_prescale(source.width, target.width),
          integer_prescale(source.height, target.height)};
}

class FirstWindow : public testing::TestWithParam<Case> {};

TEST_P(FirstWindow, IsTheLargestWholeMultipleThatFitsAndScalesEvenly) {
  const Case& c = GetParam();
  const Size2 window = first_window_size(c.usable, c.decorations);
  EXPECT_EQ(window, c.window) << window.width << "x" << window.height;
  EXPECT_LE(window.width + c.decorations.width, c.usable.width);
  EXPECT_LE(window.height + c.decorations.height, c.usable.height);
  const Size2 picture = picture_placement(window).size;
  EXPECT_EQ(prescale({720, 400}, picture), c.text_scale);
  EXPECT_EQ(prescale({320, 200}, picture), c.cga_scale);
  EXPECT_EQ(prescale({640, 480}, picture), c.vga_scale);
}

INSTANTIATE_TEST_SUITE_P(
    Displays, FirstWindow,
    testing::Values(
        Case{"fullhd_with_decorations", {1920, 1050}, {2, 30}, {1280, 960}, {2, 3}, {4, 5}, {2, 2}},
        Case{"fullhd_bare", {1920, 1080}, {0, 0}, {1280, 960}, {2, 3}, {4, 5}, {2, 2}},
        Case{"svga_800x600", {800, 570}, {2, 30}, {640, 480}, {1, 2}, {2, 3}, {1, 1}},
        Case{"xga_1024x768", {1024, 740}, {2, 30}, {640, 480}, {1, 2}, {2, 3}, {1, 1}},
        Case{"sxga_1280x1024", {1280, 994}, {2, 30}, {960, 720}, {2, 2}, {3, 4}, {2, 2}},
        Case{"laptop_1366x768", {1366, 740}, {2, 30}, {640, 480}, {1, 2}, {2, 3}, {1, 1}},
        Case{"qhd_2560x1440", {2560, 1400}, {2, 30}, {1600, 1200}, {3, 3}, {5, 6}, {3, 3}},
        Case{"vga_640x480", {640, 480}, {2, 30}, {320, 240}, {1, 1}, {1, 2}, {1, 1}},
        Case{"smaller_than_one_multiple", {300, 200}, {0, 0}, {266, 199}, {1, 1}, {1, 1}, {1, 1}}),
    test::CaseName());

TEST(PicturePlacement, CentresTheLargest4By3Block) {
  const Placement wide = picture_placement({1920, 1080});
  EXPECT_EQ(wide.size, (Size2{1440, 1080}));
  EXPECT_EQ(wide.x, 240);
  EXPECT_EQ(wide.y, 0);
  const Placement tall = picture_placement({800, 1000});
  EXPECT_EQ(tall.size, (Size2{800, 600}));
  EXPECT_EQ(tall.y, 200);
}

// Every source pixel weighs the same in the output: each is reached by the same number of
// output pixels, give or take the one blended at each edge.
TEST(AxisSamples, GiveEverySourcePixelTheSameWeight) {
  for (const auto& [source, target] :
       {std::pair{400, 960}, std::pair{720, 1280}, std::pair{200, 720}, std::pair{480, 480}}) {
    std::vector<int> weight(size_t(source), 0);
    for (const AxisSample& s : axis_samples(source, target)) {
      weight[size_t(s.first)] += 256 - s.weight;
      weight[size_t(s.second)] += s.weight;
    }
    const double even = 256.0 * target / source;
    for (int i = 1; i + 1 < source; ++i)
      EXPECT_NEAR(weight[size_t(i)], even, 256.0 * 0.5 + 1)
          << source << "->" << target << " at " << i;
  }
}

TEST(AxisSamples, AWholeMultipleIsPlainRepetition) {
  const std::vector<AxisSample> samples = axis_samples(320, 960);
  for (int out = 0; out < 960; ++out) {
    const AxisSample& s = samples[size_t(out)];
    EXPECT_EQ(s.weight == 0 ? s.first : s.second, out / 3) << out;
    EXPECT_TRUE(s.weight == 0 || s.first == s.second) << out;
  }
}

}  // namespace
}  // namespace hdy
