#include "host/terminal/graphics_view.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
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
  GraphicsView view{TerminalTraits{}};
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
  GraphicsView view{TerminalTraits{}};
  GraphicsScreen screen;
  screen.width = 10;
  screen.height = 10;
  EXPECT_EQ(view.render(screen, tty::Size{}), "");
}

// chafa reads the terminal's sequences from the environment: TERM as a test sets it.
class WithTerm : public testing::Test {
 protected:
  void set_term(const char* term) { setenv("TERM", term, 1); }
  void TearDown() override {
    if (saved_)
      setenv("TERM", saved_->c_str(), 1);
    else
      unsetenv("TERM");
  }

 private:
  std::optional<std::string> saved_ =
      std::getenv("TERM") ? std::optional<std::string>(std::getenv("TERM")) : std::nullopt;
};

TEST_F(WithTerm, KittyDrawsOneImageAfterDeletingTheLast) {
  set_term("xterm-kitty");
  TerminalTraits traits;
  traits.pixels = PixelMode::kitty;
  GraphicsView view{traits};
  ASSERT_EQ(view.pixels(), PixelMode::kitty);
  const std::string out = view.render(screen_with_bar(), tty::Size{80, 25, 10, 20});
  EXPECT_EQ(out.rfind("\x1b_Ga=d\x1b\\", 0), 0u);
  EXPECT_NE(out.find("\x1b_Ga=T,f=32"), std::string::npos) << out.substr(0, 80);
}

TEST_F(WithTerm, SixelFallsBackToSymbolsWhereChafaKnowsNoSixels) {
  set_term("dumb");
  TerminalTraits traits;
  traits.pixels = PixelMode::sixel;
  EXPECT_EQ(GraphicsView{traits}.pixels(), PixelMode::symbols);
}

}  // namespace
}  // namespace hdy
