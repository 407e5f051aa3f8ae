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

// The whole terminal is drawn, the blank bars beside the fitted block included.
TEST(GraphicsView, DrawsSymbolsRowByRowOverTheWholeTerminal) {
  GraphicsView view{TerminalTraits{}};
  ASSERT_EQ(view.pixels(), PixelMode::symbols);
  const tty::Size size{80, 25, 0, 0};
  const std::string out = view.render(screen_with_bar(), size);
  EXPECT_EQ(out.find('\n'), std::string::npos);
  for (int row = 1; row <= 25; ++row)
    EXPECT_NE(out.find("\x1b[" + std::to_string(row) + ";1H"), std::string::npos) << row;
  EXPECT_EQ(out.find("\x1b[26;"), std::string::npos);
  EXPECT_NE(out.find("103m"), std::string::npos) << "yellow cells inside the bar";
}

// Runs of text are written as characters at their cells, over the picture; what the terminal
// already shows is not written again.
TEST(GraphicsView, WritesTextRunsAsTextAndOnlyWhatChanged) {
  GraphicsView view{TerminalTraits{}};
  GraphicsScreen screen = screen_with_bar();
  screen.text_runs.push_back({"Type word(s):", 2, 180, 60, 10, 14});
  const tty::Size size{80, 25, 0, 0};
  const std::string first = view.render(screen, size);
  EXPECT_NE(first.find("Type word(s):"), std::string::npos);
  EXPECT_EQ(view.render(screen, size), "");
  screen.text_runs.push_back({"HI", 100, 180, 10, 10, 14});
  const std::string typed = view.render(screen, size);
  EXPECT_NE(typed.find("HI"), std::string::npos);
  EXPECT_LT(typed.size(), 40u) << "only the two cells and a move";
}

// A run too long for the cells right of its place is moved left so that it is read whole.
TEST(GraphicsView, KeepsALongRunWithinTheTerminal) {
  GraphicsView view{TerminalTraits{}};
  GraphicsScreen screen = screen_with_bar();
  const std::string line(79, 'x');
  screen.text_runs.push_back({line, 2, 150, 316, 10, 14});
  const std::string out = view.render(screen, tty::Size{80, 25, 0, 0});
  EXPECT_NE(out.find(line), std::string::npos);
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
