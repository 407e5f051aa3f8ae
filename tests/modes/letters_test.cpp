// Letters: which keys show a sign, which hand it shows, and what stays on the screen.
#include "machine/machine.h"
#include "modes/modes.h"
#include "render/render_state.h"
#include "tests/modes/mode_fixture.h"
#include "tests/support/screen_text.h"

namespace hdy {
namespace {

// Each test scripts keys and pictures on the host, runs letters_mode until Esc and compares parts
// of the screens. sign_of takes the band where the signs stand, typed_of the prompt line from the
// sign centre's x on, where the typed key is echoed.
class LettersTest : public ModeTest {
 protected:
  const GraphicsScreen& shot(const std::string& name) { return host.snapshot(name).gfx; }
  std::vector<uint8_t> sign_of(const GraphicsScreen& s) { return pixels_in(s, sign_area()); }
  std::vector<uint8_t> typed_of(const GraphicsScreen& s) {
    return pixels_in(s, prompt_line_from(render_state.sign_layout.sign_x));
  }
};

struct Accepted {
  char key;
  // 0 is the right hand, drawn with the capital's glyph; 1 is the left, drawn with the small
  // letter's. Digits use the same glyph for both.
  int16_t hand_side;
  const char* typed;  // on the prompt line
  const char* sign;   // the glyph drawn at the sign centre
};

class LettersAcceptTest : public LettersTest, public ::testing::WithParamInterface<Accepted> {};

TEST_P(LettersAcceptTest, ShowsTheSignOfTheConfiguredHandAndTheUpperCaseKey) {
  const Accepted& c = GetParam();
  start(Adapter::vga);
  // Set after start(), which fills the configuration with the adapter's presets.
  config.hand_side = HandSide(c.hand_side);
  host.type(std::string(1, c.key)).snap("shown").key(bios::esc);
  run_in_graphics(letters_mode);
  const GraphicsScreen& s = shot("shown");
  // Without ink the comparison below could match two blank areas and pass.
  ASSERT_GT(ink(sign_alone(c.sign)).count, 0) << "the font has no drawing for " << c.sign;
  EXPECT_EQ(sign_of(s), sign_of(sign_alone(c.sign)));
  EXPECT_EQ(typed_of(s), typed_of(prompt_alone(render_state.sign_layout.sign_x,
                                               render_state.sign_layout.prompt_y, c.typed)));
  // sign_alone has no prompts, so the mode's own picture must hold more ink.
  EXPECT_GT(ink(s).count, ink(sign_alone(c.sign)).count) << "the prompts stand beside the sign";
}

INSTANTIATE_TEST_SUITE_P(Keys, LettersAcceptTest,
                         ::testing::Values(Accepted{'b', 0, "B", "B"}, Accepted{'B', 0, "B", "B"},
                                           Accepted{'b', 1, "B", "b"}, Accepted{'B', 1, "B", "b"},
                                           Accepted{'y', 1, "Y", "y"}, Accepted{'7', 0, "7", "7"},
                                           Accepted{'7', 1, "7", "7"}, Accepted{'0', 1, "0", "0"}));

// Keys that change nothing; the arrows' second codes would be letters (H, P, K, M) if they
// were not drained with the first.
struct Ignored {
  const char* name;
  uint16_t key;
};

class LettersIgnoreTest : public LettersTest, public ::testing::WithParamInterface<Ignored> {};

TEST_P(LettersIgnoreTest, LeavesTheLastSignAsItWas) {
  start(Adapter::vga);
  // R puts a sign up first, so a key that was wrongly taken would replace or clear it and change
  // the picture.
  host.type("R").snap("before").key(GetParam().key).snap("after").key(bios::esc);
  run_in_graphics(letters_mode);
  EXPECT_EQ(shot("after").pixels, shot("before").pixels);
  EXPECT_EQ(host.keys_left(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Keys, LettersIgnoreTest,
                         ::testing::Values(Ignored{"space", bios::space},
                                           Ignored{"full_stop", 0x342E},
                                           Ignored{"enter", bios::enter},
                                           Ignored{"backspace", bios::backspace},
                                           Ignored{"tab", bios::tab}, Ignored{"up", bios::up},
                                           Ignored{"down", bios::down}, Ignored{"left", bios::left},
                                           Ignored{"right", bios::right}, Ignored{"f1", bios::f1},
                                           Ignored{"ctrl_a", 0x1E01}, Ignored{"code_130", 0x0082},
                                           Ignored{"code_225", 0x00E1}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(LettersTest, BeforeTheFirstKeyOnlyThePromptsAreShown) {
  start(Adapter::vga);
  host.snap("first").key(bios::esc);
  run_in_graphics(letters_mode);
  const GraphicsScreen& s = shot("first");
  EXPECT_EQ(ink_count(pixels_in(s, sign_area())), 0);
  // The ink starts within the top rows and ends around prompt_y, so both prompts are there while
  // the sign band between them is empty.
  const InkBox box = ink(s);
  EXPECT_LE(box.top, 20);
  EXPECT_LE(box.bottom,
            render_state.sign_layout.prompt_y + 4);  // the descender of "g" hangs below the line
  EXPECT_GT(box.bottom, render_state.sign_layout.prompt_y - 20);
}

TEST_F(LettersTest, KeysTypedTogetherCountAsTheFirstOnly) {
  start(Adapter::vga);
  // Three keys arrive together; S is shown and W and Y are discarded, so the picture stays on S.
  host.burst({bios_key_for('S'), bios_key_for('W'), bios_key_for('Y')})
      .snap("burst")
      .key(bios::esc);
  run_in_graphics(letters_mode);
  EXPECT_EQ(sign_of(shot("burst")), sign_of(sign_alone("S")));
  EXPECT_EQ(host.keys_left(), 0u);
}

TEST_F(LettersTest, EscReturnsWithoutClearingTheScreen) {
  start(Adapter::ega);
  host.type("W").key(bios::esc);
  run_in_graphics(letters_mode);
  // Read from the machine itself, after the mode has returned, rather than from a snapshot.
  EXPECT_EQ(sign_of(machine_display().gfx), sign_of(sign_alone("W")));
  EXPECT_TRUE(machine_display().graphics);
}

// The pixels of a screen as a set of points.
std::vector<std::pair<int, int>> ink_points(const GraphicsScreen& s, const Area& area) {
  std::vector<std::pair<int, int>> points;
  // Unlike pixels_in, this does not clamp the area, which must lie within the screen; right and
  // bottom are included.
  for (int y = area.top; y <= area.bottom; ++y)
    for (int x = area.left; x <= area.right; ++x)
      if (s.pixels[size_t(y * s.width + x)] != 0) points.emplace_back(x, y);
  return points;
}

// Looks at the 3 by 3 block around (x, y). Points off the screen are skipped before indexing, so
// (x, y) itself may lie outside, as a reflected point can.
bool ink_near(const GraphicsScreen& s, int x, int y) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      const int px = x + dx, py = y + dy;
      if (px >= 0 && py >= 0 && px < s.width && py < s.height &&
          s.pixels[size_t(py * s.width + px)])
        return true;
    }
  return false;
}

// Every ink pixel of `a`, reflected about x = axis, meets ink of `b` within a pixel.
int unmatched_after_mirroring(const GraphicsScreen& a, const GraphicsScreen& b, int axis,
                              const Area& area) {
  // Counts the ink of `a` that has no partner in `b`, so 0 is a full match. A point reflects to 2
  // * axis - x: with the axis at 320, x = 300 goes to 340, and ink at 339 to 341, up to one row
  // away, is close enough.
  int misses = 0;
  for (auto [x, y] : ink_points(a, area))
    if (!ink_near(b, 2 * axis - x, y)) ++misses;
  return misses;
}

struct MirrorCase {
  Adapter adapter;
  char letter;
};

class LettersMirrorTest : public LettersTest, public ::testing::WithParamInterface<MirrorCase> {};

TEST_P(LettersMirrorTest, TheLeftHandIsTheRightHandReflectedAboutTheSignCentre) {
  start(GetParam().adapter);
  const std::string key(1, GetParam().letter);
  host.type(key).snap("right").key(bios::esc);
  run_in_graphics(letters_mode);
  // The first run is over, so the same key now gives the other hand.
  config.hand_side = HandSide(1);
  host.type(key).snap("left").key(bios::esc);
  // Called directly, because the first run left the machine in graphics.
  letters_mode();
  const GraphicsScreen &right = shot("right"), &left = shot("left");
  const Area area = sign_area();
  ASSERT_GT(ink_points(right, area).size(), 50u) << "the font has no drawing for " << key;
  // Both directions are needed: one alone would miss extra ink in the other picture.
  EXPECT_EQ(unmatched_after_mirroring(right, left, render_state.sign_layout.sign_x, area), 0);
  EXPECT_EQ(unmatched_after_mirroring(left, right, render_state.sign_layout.sign_x, area), 0);
  EXPECT_NE(pixels_in(right, area), pixels_in(left, area)) << "a hand is not its own mirror image";
}

INSTANTIATE_TEST_SUITE_P(Hands, LettersMirrorTest,
                         ::testing::Values(MirrorCase{Adapter::vga, 'R'},
                                           MirrorCase{Adapter::vga, 'Y'},
                                           MirrorCase{Adapter::ega, 'P'},
                                           MirrorCase{Adapter::cga, 'Q'}));

TEST_F(LettersTest, DigitsLookTheSameForEitherHand) {
  start(Adapter::vga);
  host.type("5").snap("right").key(bios::esc);
  run_in_graphics(letters_mode);
  config.hand_side = HandSide(1);
  host.type("5").snap("left").key(bios::esc);
  letters_mode();
  // The whole screen is compared here, prompts and echoed digit included.
  EXPECT_EQ(shot("left").pixels, shot("right").pixels);
}

}  // namespace
}  // namespace hdy
