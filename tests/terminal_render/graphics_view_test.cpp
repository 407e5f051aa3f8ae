#include "host/terminal/graphics_view.h"

#include <gtest/gtest.h>

#include <string>

namespace hdy {
namespace {

GraphicsScreen screen_with_bar() {
  GraphicsScreen screen;
  screen.width = 320;
  screen.height = 200;
  screen.pixels.assign(size_t(screen.width * screen.height), 0);
  for (int y = 80; y < 120; ++y)
    for (int x = 100; x < 220; ++x) screen.pixels[size_t(y * screen.width + x)] = 14;
  screen.palette[14] = 0xFFFF55;
  return screen;
}

TEST(GraphicsView, DrawsSymbolsRowByRowInTheFittedBlock) {
  const GraphicsView view{TerminalTraits{}};
  ASSERT_EQ(view.pixels(), PixelMode::symbols);
  const tty::Size size{80, 25, 0, 0};
  const std::string out = view.render(screen_with_bar(), size);
  EXPECT_EQ(out.find('\n'), std::string::npos);
  for (int row = 1; row <= 25; ++row)
    EXPECT_NE(out.find("\x1b[" + std::to_string(row) + ";7H"), std::string::npos) << row;
  EXPECT_EQ(out.find("\x1b[26;"), std::string::npos);
  EXPECT_NE(out.find("103m"), std::string::npos) << "yellow cells inside the bar";
}

TEST(GraphicsView, DrawsNothingForABrokenScreen) {
  const GraphicsView view{TerminalTraits{}};
  GraphicsScreen screen;
  screen.width = 10;
  screen.height = 10;
  EXPECT_EQ(view.render(screen, tty::Size{}), "");
}

}  // namespace
}  // namespace hdy
