// Words: the line editor's limits and keys, and both ways of spelling what was typed.
#include "machine/machine.h"
#include "modes/modes.h"
#include "render/render_state.h"
#include "tests/modes/mode_fixture.h"
#include "tests/support/screen_text.h"

namespace hdy {
namespace {

class WordsTest : public ModeTest {
 protected:
  const GraphicsScreen& shot(const std::string& name) { return host.snapshot(name).gfx; }
  // Where the typed text begins after its label. It reads the config as graphics entry left it, so
  // it is right only once the mode has run.
  int text_x() const { return config.graph_driver == AdapterCode::cga ? 80 : 155; }
  // The typed text as it stands right of the label.
  std::vector<uint8_t> typed_of(const GraphicsScreen& s) {
    return pixels_in(s, prompt_line_from(text_x()));
  }
  // Draws the text where the editor puts it and cuts out the same area, so typed text is compared
  // pixel by pixel and the label plays no part. Call it after the mode has run, when the layout is
  // set.
  std::vector<uint8_t> typed_alone(const std::string& text) {
    return typed_of(prompt_alone(text_x(), render_state.sign_layout.prompt_y, text));
  }
  std::vector<uint8_t> signs_of(const GraphicsScreen& s) { return pixels_in(s, sign_area()); }
};

// Repeats a 16-character pattern and cuts it to n. It is in upper case already, so it can be
// compared directly with what the editor shows.
std::string letters_digits_spaces(size_t n) {
  const std::string pattern = "HELLO WORLD 123 ";
  std::string s;
  while (s.size() < n) s += pattern;
  return s.substr(0, n);
}

struct LimitCase {
  Adapter machine;
  size_t limit;
};

class WordsLimitTest : public WordsTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(WordsLimitTest, KeysPastTheLimitAreIgnoredAndBackspaceStillWorks) {
  start(GetParam().machine);
  const size_t limit = GetParam().limit;
  // At both limits the last character that fits is a letter: the 35th is the L of HEL and the 40th
  // the O of HELLO WO. A space there would leave no ink, and the check that limit - 1 characters
  // look different would fail.
  const std::string text = letters_digits_spaces(limit + 5);
  host.type(text)
      .snap("full")
      .key(bios::backspace)
      .snap("shorter")
      .type("z")
      .snap("again")
      .key(bios::esc);
  run_in_graphics(words_mode_whole);
  EXPECT_EQ(typed_of(shot("full")), typed_alone(text.substr(0, limit)));
  EXPECT_NE(typed_of(shot("full")), typed_alone(text.substr(0, limit - 1)));
  EXPECT_EQ(typed_of(shot("shorter")), typed_alone(text.substr(0, limit - 1)));
  // The five extra keys were dropped and not held back: after one backspace there is room for
  // exactly one character, and it is the z typed then.
  EXPECT_EQ(typed_of(shot("again")), typed_alone(text.substr(0, limit - 1) + "Z"));
}

INSTANTIATE_TEST_SUITE_P(Adapters, WordsLimitTest,
                         ::testing::Values(LimitCase{Adapter::cga, 35}, LimitCase{Adapter::ega, 40},
                                           LimitCase{Adapter::vga, 40}));

TEST_F(WordsTest, LettersTurnUpperCaseAndOtherKeysCannotBeTyped) {
  start(Adapter::vga);
  host.type("ab,.;/-'")
      .key(bios::up)
      .key(bios::f1)
      .key(bios::left)
      .key(bios::tab)
      .key(bios::del)
      .key(0x0082)
      .type("c9")
      .snap("typed")
      .key(bios::esc);
  run_in_graphics(words_mode_whole);
  // One comparison covers each key above: anything accepted by mistake would add ink or shift the
  // letters after it.
  EXPECT_EQ(typed_of(shot("typed")), typed_alone("ABC9"));
}

TEST_F(WordsTest, PromptsAreDrawnWhileTyping) {
  start(Adapter::vga);
  host.snap("empty").key(bios::esc);
  run_in_graphics(words_mode_single);
  const InkBox box = ink(shot("empty"));
  // Ink near the top and near the prompt line shows that both prompts are drawn, while the sign
  // area and the place for typed text are still empty.
  EXPECT_LE(box.top, 12);
  EXPECT_GT(box.bottom, render_state.sign_layout.prompt_y - 20);
  EXPECT_EQ(ink_count(signs_of(shot("empty"))), 0);
  EXPECT_EQ(ink_count(typed_of(shot("empty"))), 0);
}

TEST_F(WordsTest, BackspaceOnAnEmptyLineLeavesTheHandsAndOnTextClearsThem) {
  start(Adapter::vga);
  config.hand_size = 2;
  // Enter shows the hands and leaves the line empty, so the first backspace has nothing to remove
  // and must not change a pixel. Once A has been typed, the next backspace does edit the line, and
  // that clears the hands.
  host.type("HI\r")
      .snap("shown")
      .key(bios::backspace)
      .snap("empty backspace")
      .type("A")
      .key(bios::backspace)
      .snap("cleared")
      .key(bios::esc);
  run_in_graphics(words_mode_whole);
  EXPECT_EQ(signs_of(shot("shown")), signs_of(sign_alone("HI")));
  EXPECT_EQ(shot("empty backspace").pixels, shot("shown").pixels);
  EXPECT_EQ(ink_count(signs_of(shot("cleared"))), 0);
  EXPECT_EQ(ink_count(typed_of(shot("cleared"))), 0);
  EXPECT_GT(ink(shot("cleared")).count, 0) << "the prompts come back";
}

// One line typed into one of the two modes. With breaks set, each pause gives two recorded frames,
// otherwise one.
struct SpellCase {
  const char* name;
  void (*mode)();
  int16_t hand_side;
  const char* typed;
  std::vector<std::string> shown;  // what each pause shows, in turn
  bool breaks;                     // a cleared screen follows each pause
};

class WordsSpellTest : public WordsTest, public ::testing::WithParamInterface<SpellCase> {};

TEST_P(WordsSpellTest, EachPauseShowsItsSignsForDisplayMs) {
  const SpellCase& c = GetParam();
  start(Adapter::vga);
  config.hand_size = 2, config.display_ms = 700, config.hand_side = HandSide(c.hand_side);
  host.type(std::string(c.typed) + "\r").snap("after").key(bios::esc);
  run_in_graphics(c.mode);
  const auto& frames = recorder.frames();
  // Sign i is frame i * per_pause. For the single form "Ab c" gives 4 signs and 8 frames, sign 2
  // being frame 4 at 2 * (700 + clear_break_ms).
  const size_t per_pause = c.breaks ? 2 : 1;
  const uint64_t period = 700 + (c.breaks ? clear_break_ms : 0);
  ASSERT_EQ(frames.size(), c.shown.size() * per_pause);
  for (size_t i = 0; i < c.shown.size(); ++i) {
    SCOPED_TRACE(i);
    const auto& sign = frames[i * per_pause];
    EXPECT_EQ(sign.at, period * i);
    // The whole screen is compared, so the prompts must be gone while a sign shows.
    EXPECT_EQ(sign.gfx.pixels, sign_alone(c.shown[i]).pixels) << "alone on a cleared screen";
    if (!c.breaks) continue;
    EXPECT_EQ(frames[i * 2 + 1].at, period * i + 700);
    EXPECT_EQ(ink(frames[i * 2 + 1].gfx).count, 0);
  }
  // The single form also waits out the break after its last sign before it reads the next key.
  EXPECT_EQ(host.now(), period * c.shown.size());
}

// The single form gives a space a pause of its own with no hand, while the whole form keeps it as
// a gap in the row. An empty line still pauses once in either form. Hand side 1 spells letters in
// lower case and leaves digits alone.
INSTANTIATE_TEST_SUITE_P(
    Forms, WordsSpellTest,
    ::testing::Values(
        SpellCase{"single", words_mode_single, 0, "Ab c", {"A", "B", " ", "C"}, true},
        SpellCase{"single_left", words_mode_single, 1, "AB 12", {"a", "b", " ", "1", "2"}, true},
        SpellCase{"single_empty", words_mode_single, 0, "", {""}, true},
        SpellCase{"whole", words_mode_whole, 0, "Ab c", {"AB C"}, false},
        SpellCase{"whole_left", words_mode_whole, 1, "ab 9", {"ab 9"}, false},
        SpellCase{"whole_empty", words_mode_whole, 0, "", {""}, false}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// A double letter is seen as two signs: the cleared screen stands between them for a break, and
// each sign stays exactly its display time however long the host takes to present a frame.
class WordsPaceTest : public WordsTest, public ::testing::WithParamInterface<unsigned> {};

TEST_P(WordsPaceTest, HelloShowsEachSignForDisplayMsWithABreakBetween) {
  // Makes each present cost time on the host's clock. The gaps measured below must be the same for
  // 0 and 40 ms, so the mode has to take that cost out of its waits.
  host.present_takes(GetParam());
  start(Adapter::vga);
  config.hand_size = 2, config.display_ms = 500;
  host.type("HELLO\r").snap("after").key(bios::esc);
  run_in_graphics(words_mode_single);
  const auto& frames = recorder.frames();
  ASSERT_EQ(frames.size(), 10u) << "sign, break, sign, ... and the break after the last sign";
  // Stops one short because each frame is timed against the next. The double L is frames 4 and 6
  // with a blank frame 5 between them.
  for (size_t i = 0; i + 1 < frames.size(); ++i) {
    SCOPED_TRACE(i);
    const bool is_sign = i % 2 == 0;
    const GraphicsScreen expected = sign_alone(is_sign ? std::string(1, "HELLO"[i / 2]) : "");
    EXPECT_EQ(frames[i].gfx.pixels, expected.pixels);
    EXPECT_EQ(frames[i + 1].at - frames[i].at, is_sign ? 500u : clear_break_ms);
  }
}

INSTANTIATE_TEST_SUITE_P(PresentCosts, WordsPaceTest, ::testing::Values(0u, 40u),
                         [](const auto& param_info) {
                           return "present_" + std::to_string(param_info.param) + "ms";
                         });

// hands_stay tells the forms apart once the pause is over: the single form ends on a cleared
// screen, the whole form leaves its row standing while the next line is typed.
struct DropCase {
  const char* name;
  void (*mode)();
  bool hands_stay;
};

class WordsDropTest : public WordsTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(WordsDropTest, KeysTypedWhileTheHandsShowAreDropped) {
  start(Adapter::vga);
  config.hand_size = 2;
  host.type("HI\r")
      .key_at(100, bios_key_for('X'))
      .key_at(400, bios_key_for('Y'))
      .snap("next")
      .key(bios::esc);
  run_in_graphics(GetParam().mode);
  EXPECT_EQ(ink_count(typed_of(shot("next"))), 0);
  EXPECT_EQ(ink_count(signs_of(shot("next"))) > 0, GetParam().hands_stay);
  EXPECT_EQ(host.keys_left(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Forms, WordsDropTest,
                         ::testing::Values(DropCase{"single", words_mode_single, false},
                                           DropCase{"whole", words_mode_whole, true}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(WordsTest, ALongRowAtALargeSizeIsCutAtBothEdges) {
  start(Adapter::vga);
  // Uses the hand size that start() leaves, at which forty hands are far wider than 640 pixels.
  // Ink in columns 0 and 639 shows that the centred row is cut on both sides and not shrunk or
  // shifted.
  host.type(letters_digits_spaces(40) + "\r").snap("row").key(bios::esc);
  run_in_graphics(words_mode_whole);
  const InkBox box = ink(GraphicsScreen{640, 480, shot("row").pixels, {}, {}});
  EXPECT_EQ(box.left, 0);
  EXPECT_EQ(box.right, 639);
  EXPECT_EQ(signs_of(shot("row")), signs_of(sign_alone(letters_digits_spaces(40))));
}

// Through the main menu: words_setting 1 spells one hand at a time, any other value the whole row.
struct SettingCase {
  int16_t words_setting;
  bool row_stays;
};

class WordsSettingTest : public ::testing::TestWithParam<SettingCase> {};

TEST_P(WordsSettingTest, TheMenuRunsTheFormTheSettingNames) {
  TempWorkDir dir;
  Config c = test::preset_config(Adapter::vga);
  c.words_setting = WordsSetting(GetParam().words_setting);
  dir.write("HDY.CFG", test::config_file_bytes(c));
  dir.write("LS1D.DCT", "");
  ScriptedHost host;
  // The first W picks Words in the menu and HI is typed into the editor. The snapshots are taken
  // when the editor waits for its next line and, after Esc, when the menu is back; E then leaves
  // the program.
  host.type("W").type("HI\r").snap("after").key(bios::esc).snap("menu").type("E");
  EXPECT_EQ(run_handory(host), 0);
  const GraphicsScreen& s = host.snapshot("after").gfx;
  EXPECT_TRUE(host.snapshot("after").graphics);
  // Rows 100 to 400 leave out the prompts at the top and bottom, so ink here can only be hands.
  // Ink after the pause means the whole form ran.
  const auto middle = pixels_in(s, {0, 100, 639, 400});
  EXPECT_EQ(ink_count(middle) > 0, GetParam().row_stays);
  EXPECT_FALSE(host.snapshot("menu").graphics);
  EXPECT_EQ(attribute_at(host.snapshot("menu").text, 35, 7), 0x5E) << "Words highlighted";
}

INSTANTIATE_TEST_SUITE_P(Settings, WordsSettingTest,
                         ::testing::Values(SettingCase{1, false}, SettingCase{2, true},
                                           SettingCase{0, true}));

}  // namespace
}  // namespace hdy
