// Entering graphics: the layout per adapter, the clamp, the hand colours, the two text styles
// and the fatal paths.
#include "render/sign_screen.h"

#include "machine/machine.h"
#include "modes/modes.h"
#include "render/graphics/graphics.h"
#include "render/render_state.h"
#include "shell/shell.h"
#include "tests/modes/mode_fixture.h"
#include "tests/support/screen_text.h"

namespace hdy {
namespace {

using SignScreenTest = ModeTest;

// The configured pair is written to the config before graphics is entered, and the second pair is
// what the config must hold afterwards. The two differ only where the machine cannot run what was
// configured, or where the driver is 0.
struct LayoutCase {
  const char* name;
  Adapter machine;
  int16_t configured_driver, configured_mode;
  int16_t driver, mode;  // what runs
  int width, height;
  SignLayout layout;
  int prompt_height;  // SMALL at size 4 on CGA, 7 otherwise
};

class SignLayoutTest : public ModeTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(SignLayoutTest, EntersTheModeWithItsLayoutAndPromptSize) {
  const LayoutCase& c = GetParam();
  start(c.machine);
  config.graph_driver = AdapterCode(c.configured_driver), config.graph_mode = c.configured_mode;
  const int16_t hand_size = config.hand_size;
  // These values match no expected layout, so the three checks below pass only if enter_graphics()
  // writes each field itself and does not rely on what another page left there.
  render_state.sign_layout = {1, 2, 3};  // as the dictionary's sign page leaves it
  enter_graphics();
  const GraphicsScreen& s = machine_display().gfx;
  EXPECT_TRUE(machine_display().graphics);
  EXPECT_EQ(s.width, c.width);
  EXPECT_EQ(s.height, c.height);
  EXPECT_EQ(config.graph_driver, AdapterCode(c.driver));
  EXPECT_EQ(config.graph_mode, c.mode);
  EXPECT_EQ(config.hand_size, hand_size) << "entering graphics changes only the adapter";
  EXPECT_EQ(render_state.sign_layout.sign_x, c.layout.sign_x);
  EXPECT_EQ(render_state.sign_layout.sign_y, c.layout.sign_y);
  EXPECT_EQ(render_state.sign_layout.prompt_y, c.layout.prompt_y);
  // textheight() measures in the text style currently in force, so the prompt style has to be set
  // before the height is read.
  set_prompt_style();
  EXPECT_EQ(textheight("Letter:"), c.prompt_height);
}

// In each row sign_x is half the width, sign_y is 10 above half the height and prompt_y is 10
// above the height: for 640 by 480 that gives 320, 480 / 2 - 10 = 230 and 470. A configured driver
// beyond the machine falls back to the machine's own, so 9/2 on an EGA runs as 3/1. A lesser one
// is kept, so 1/0 on a VGA still runs at 320 by 200.
INSTANTIATE_TEST_SUITE_P(
    Adapters, SignLayoutTest,
    ::testing::Values(
        LayoutCase{"cga", Adapter::cga, 1, 0, 1, 0, 320, 200, {160, 90, 190}, 8},
        LayoutCase{"ega", Adapter::ega, 3, 1, 3, 1, 640, 350, {320, 165, 340}, 14},
        LayoutCase{"vga", Adapter::vga, 9, 2, 9, 2, 640, 480, {320, 230, 470}, 14},
        LayoutCase{"mcga_counts_as_cga", Adapter::mcga, 1, 0, 1, 0, 320, 200, {160, 90, 190}, 8},
        LayoutCase{
            "vga_configured_on_ega", Adapter::ega, 9, 2, 3, 1, 640, 350, {320, 165, 340}, 14},
        LayoutCase{"ega_configured_on_cga", Adapter::cga, 3, 1, 1, 0, 320, 200, {160, 90, 190}, 8},
        LayoutCase{"cga_configured_on_vga", Adapter::vga, 1, 0, 1, 0, 320, 200, {160, 90, 190}, 8},
        LayoutCase{
            "ega_configured_on_vga", Adapter::vga, 3, 1, 3, 1, 640, 350, {320, 165, 340}, 14},
        // A driver of no adapter (an empty HDY.CFG gives 0) lets the library choose the screen.
        LayoutCase{"driver_zero_detects", Adapter::vga, 0, 0, 9, 2, 640, 480, {320, 230, 470}, 14}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(SignScreenTest, ClearsInTheHandBackgroundAndDrawsInTheHandColour) {
  start(Adapter::ega);
  config.hand_color = 12, config.hand_background = 1;
  enter_graphics();
  const GraphicsScreen& s = machine_display().gfx;
  // The background colour goes in through palette entry 0, not by filling the screen with pixel
  // value 1. That is why cleared pixels still read 0 in the loop below.
  EXPECT_EQ(s.palette[0], 0x0000AAu);
  set_sign_style();
  outtextxy(render_state.sign_layout.sign_x, render_state.sign_layout.sign_y, "W");
  // ASSERT stops at the first wrong pixel; an EXPECT could report up to 640 * 350 = 224000
  // failures. The ink check after it is needed because a blank screen would pass this loop.
  for (uint8_t p : s.pixels) ASSERT_TRUE(p == 0 || p == 12);
  EXPECT_GT(ink(s).count, 0);
}

TEST_F(SignScreenTest, ClearsWhatWasDrawnBefore) {
  start(Adapter::vga);
  enter_graphics();
  set_sign_style();
  outtextxy(100, 100, "A");
  // Leaving and entering again is the point here: the second entry has to start from a blank
  // screen even though the mode is the same.
  closegraph();
  enter_graphics();
  EXPECT_EQ(ink(machine_display().gfx).count, 0);
}

struct SizeCase {
  Adapter machine;
  int16_t hand_size;
};

class SignStyleTest : public ModeTest, public ::testing::WithParamInterface<SizeCase> {};

// A hand is drawn from about 1 unit to 5 short of its width, between the baseline and 27-46
// units above it: centred, its box holds the sign centre and its middle lies near it.
TEST_P(SignStyleTest, CentresTheSignAndScalesItByHandSize) {
  start(GetParam().machine);
  config.hand_size = GetParam().hand_size;
  enter_graphics();
  for (const char* letter : {"A", "B", "W", "5"}) {
    const InkBox box = ink(sign_alone(letter));
    const int size = config.hand_size;
    SCOPED_TRACE(letter);
    ASSERT_GT(box.count, 0);
    EXPECT_LE(box.left, render_state.sign_layout.sign_x);
    EXPECT_GE(box.right, render_state.sign_layout.sign_x);
    EXPECT_LE(box.top, render_state.sign_layout.sign_y);
    EXPECT_GE(box.bottom, render_state.sign_layout.sign_y);
    // The tolerances grow with the size because they are font units times pixels per unit. On VGA
    // at size 6 the middle must lie within 24 pixels of x = 320, and the bottom within 12 of 230 +
    // 20 * 6 = 350.
    EXPECT_NEAR((box.left + box.right) / 2, render_state.sign_layout.sign_x, 4 * size);
    EXPECT_NEAR(box.bottom, render_state.sign_layout.sign_y + 20 * size, 2 * size)
        << "resting on the baseline";
    // Box edges are inclusive pixel positions, hence the + 1. At size 6 the height must be between
    // 156 and 282 pixels.
    EXPECT_GE(box.bottom - box.top + 1, 26 * size);
    EXPECT_LE(box.bottom - box.top + 1, 47 * size);
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, SignStyleTest,
                         ::testing::Values(SizeCase{Adapter::vga, 1}, SizeCase{Adapter::vga, 6},
                                           SizeCase{Adapter::ega, 5}, SizeCase{Adapter::cga, 3},
                                           SizeCase{Adapter::cga, 2}));

// At this size the baseline falls at 90 + 20 * 12 = 330 and a hand is at least 26 * 12 = 312
// pixels tall, more than the 200 rows of the screen. Ink on both row 0 and row 199 shows that the
// sign is cut at the edges and not left out.
TEST_F(SignScreenTest, AtHandSizeTwelveTheSignIsClippedToTheScreen) {
  start(Adapter::cga);
  config.hand_size = 12;
  enter_graphics();
  const InkBox box = ink(sign_alone("B"));
  EXPECT_EQ(box.top, 0);
  EXPECT_EQ(box.bottom, 199);
}

TEST_F(SignScreenTest, ARowOfHandsIsCentredAsAWhole) {
  start(Adapter::vga);
  config.hand_size = 2;
  enter_graphics();
  set_sign_style();
  const int width = textwidth("ABC");
  // The row's width is the plain sum of its hands, with nothing added between them, so half of it
  // on either side of sign_x gives the expected edges.
  EXPECT_EQ(width, textwidth("A") + textwidth("B") + textwidth("C"));
  const InkBox box = ink(sign_alone("ABC"));
  EXPECT_NEAR(box.left, render_state.sign_layout.sign_x - width / 2, 2 * config.hand_size);
  // The right side is allowed more slack than the left because a hand's ink stops up to about 5
  // units short of its width: 12 pixels here against 4.
  EXPECT_NEAR(box.right, render_state.sign_layout.sign_x + width / 2, 6 * config.hand_size);
}

TEST_F(SignScreenTest, PromptsStandOnTheLineWithTheirBottomLeftCorner) {
  start(Adapter::vga);
  enter_graphics();
  const InkBox box = ink(prompt_alone(2, render_state.sign_layout.prompt_y, "Letter:"));
  EXPECT_NEAR(box.left, 2, 2);
  EXPECT_LE(box.bottom, render_state.sign_layout.prompt_y);
  EXPECT_GE(box.bottom, render_state.sign_layout.prompt_y - 4);
}

TEST_F(SignScreenTest, WithoutAnAdapterTheProgramEndsWithItsMessage) {
  start(Adapter::none);
  try {
    enter_graphics();
    // Reached only if enter_graphics() comes back. The program's end arrives as a ProcessEnded
    // exception, so the test can go on to look at the screen it left.
    FAIL() << "enter_graphics returned";
  } catch (const ProcessEnded& ended) {
    EXPECT_EQ(ended.status, 1);
  }
  const TextScreen& t = machine_display().text;
  EXPECT_FALSE(machine_display().graphics);
  EXPECT_EQ(screen_row(t, 1), std::string(80, ' '));
  EXPECT_EQ(screen_text(t, 1, 3, 21), "Error loading driver ");
}

TEST_F(SignScreenTest, AFailedInitgraphEndsTheProgramWithTheLibrarysMessage) {
  start(Adapter::vga);
  // The driver is valid and only the mode is wrong, so the failure comes from initgraph and not
  // from the missing adapter case above. Its message stands on row 4 and row 3 stays blank,
  // whereas the driver message stands on row 3.
  config.graph_mode = 7;
  try {
    enter_graphics();
    FAIL() << "enter_graphics returned";
  } catch (const ProcessEnded& ended) {
    EXPECT_EQ(ended.status, 1);
  }
  const std::string message = std::string("Graphics error: ") + grapherrormsg(grInvalidMode);
  EXPECT_EQ(screen_text(machine_display().text, 1, 4, int(message.size())), message);
  EXPECT_EQ(screen_row(machine_display().text, 3), std::string(80, ' '));
}

// The whole program on a machine with no adapter: the menu works, the first graphics entry
// ends it.
TEST(SignScreenProgramTest, NoAdapterEndsTheFirstGraphicsModeWithStatusOne) {
  TempWorkDir dir;
  dir.write("HDY.CFG", test::config_file_bytes(test::preset_config(Adapter::vga)));
  dir.write("LS1D.DCT", "");
  ScriptedHost host(Adapter::none);
  // The snapshot is queued before the key, so it holds the menu as it stood before L asked for
  // graphics. The config names a VGA, which shows that the machine and not the file decides.
  host.snap("menu").type("L");
  EXPECT_EQ(run_handory(host), 1);
  EXPECT_EQ(screen_text(host.snapshot("menu").text, 35, 6, 7), "Letters");
  EXPECT_EQ(screen_text(machine_display().text, 1, 3, 20), "Error loading driver");
  EXPECT_EQ(screen_row(machine_display().text, 2), std::string(80, ' '))
      << "the whole screen is cleared";
}

}  // namespace
}  // namespace hdy
