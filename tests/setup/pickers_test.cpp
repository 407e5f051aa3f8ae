// The pickers: refused colours, hot keys, the CGA items, Words' hand size, the adapter presets and
// the clamp after every use of the adapter list, and the hand side.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "config/setup_tables.h"
#include "tests/setup/setup_fixture.h"

namespace hdy {
namespace {

using SetupPickers = SetupFixture;

// Indexed by item - 1, so the order has to follow items 1 to 4 of the list of settings; a pointer
// moved here would check the wrong field.
const int16_t Config::*const color_fields[] = {&Config::text_color, &Config::text_background,
                                               &Config::bar_color, &Config::bar_background};

struct ColorPick {
  const char* name;
  int item;                    // 1-4
  std::vector<uint16_t> keys;  // typed in the picker; a choice or Esc ends it
  // What the field of `item` holds once Setup has ended; in a case that ends on a refusal or Esc
  // this is the default it started with.
  int16_t expected;
};

class SetupColorPicks : public SetupFixture, public ::testing::WithParamInterface<ColorPick> {};

// A refused colour leaves the picker open, so a case ending in a refusal brings its own Esc. The
// Esc that run_setup adds is meant for the list of settings, and its check on leftover keys fails
// if a case's keys do not add up.
TEST_P(SetupColorPicks, SetTheColourUnlessItIsRefused) {
  choose(GetParam().item);
  // In these four pickers entry n is colour n - 1. For {dn, enter, dn, enter} on item 1 the bar
  // goes from BLACK (0) to BLUE (1), which is refused because the text background is 1, then to
  // GREEN (2), which is taken. The background lists have 8 entries: Up from the first wraps to 7
  // and a second Up gives 6. Letters with no entry there, such as D, leave the bar alone, so the
  // Enter after them takes 0.
  for (uint16_t key : GetParam().keys) host.key(key);
  run_setup();
  EXPECT_EQ(config.*color_fields[GetParam().item - 1], GetParam().expected);
}

uint16_t k(char c) {
  return bios_key_for(c);
}
constexpr uint16_t up = bios::up, dn = bios::down, enter = bios::enter, esc = bios::esc;

// With the defaults: text WHITE on BLUE, bar YELLOW on MAGENTA.
INSTANTIATE_TEST_SUITE_P(
    Defaults, SetupColorPicks,
    ::testing::Values(
        ColorPick{"TextColorRefusesBlue", 1, {dn, enter, enter, esc}, 15},
        ColorPick{"TextColorTakesGreenAfterRefusedBlue", 1, {dn, enter, dn, enter}, 2},
        ColorPick{"TextColorB", 1, {k('B')}, 0}, ColorPick{"TextColorg", 1, {k('g')}, 2},
        ColorPick{"TextColorC", 1, {k('C')}, 3}, ColorPick{"TextColorr", 1, {k('r')}, 4},
        ColorPick{"TextColorM", 1, {k('M')}, 5}, ColorPick{"TextColorL", 1, {k('L')}, 7},
        ColorPick{"TextColorD", 1, {k('D')}, 8}, ColorPick{"TextColorY", 1, {k('Y')}, 14},
        ColorPick{"TextColorW", 1, {k('W')}, 15},
        ColorPick{"TextColorBrownByArrows", 1, {dn, dn, dn, dn, dn, dn, enter}, 6},
        ColorPick{"TextColorUpWrapsToWhite", 1, {up, enter}, 15},
        ColorPick{"TextBackgroundRefusesMagentaOnly", 2, {k('m'), enter, esc}, 1},
        ColorPick{"TextBackgroundBarStaysOnRefused", 2, {k('M'), enter, up, enter}, 4},
        ColorPick{"TextBackgroundTakesBlueAgain", 2, {dn, enter}, 1},
        ColorPick{"TextBackgroundIgnoresD", 2, {k('D'), k('y'), k('W'), enter}, 0},
        ColorPick{"TextBackgroundUpWrapsToLightgray", 2, {up, up, enter}, 6},
        ColorPick{"BarColorRefusesMagenta", 3, {k('M'), esc}, 14},
        ColorPick{"BarColorMayEqualTextBackground", 3, {dn, enter}, 1},
        ColorPick{"BarBackgroundRefusesBlue", 4, {dn, enter, esc}, 5},
        ColorPick{"BarBackgroundEscKeeps", 4, {dn, dn, esc}, 5},
        ColorPick{"BarBackgroundB", 4, {k('b')}, 0}),
    CaseName());

// The snapshot falls between the refused Enter and the Esc, while the picker is still open.
// bar_entry finds the bar by its colours and would give 0 if no row had them.
TEST_F(SetupPickers, ARefusedEntryKeepsTheBar) {
  choose(1);
  host.key(dn).key(enter).snap("refused").key(esc);
  run_setup();
  EXPECT_EQ(bar_entry("refused", entry_column, entry_row, 16), 2);
  EXPECT_EQ(text("refused", entry_column, entry_row(2), 6), "BLUE  ");
}

TEST_F(SetupPickers, ForegroundListShowsSixteenColours) {
  choose(1);
  host.snap("list").key(esc);
  run_setup();
  // Entries count from 1 and colours from 0: BLACK (0) is entry 1 on row 4, WHITE (15) is entry 16
  // on row 19.
  for (int color = 0; color < 16; ++color)
    EXPECT_EQ(
        text("list", entry_column, entry_row(color + 1), int(std::strlen(color_names[color]))),
        color_names[color]);
  // character() counts columns and rows from 0, while text() and attribute() count from 1. The
  // corner at (75, 19) is therefore on screen row 20, just below WHITE on row 19.
  EXPECT_EQ(host.snapshot("list").text.character(59, 2), 0xC9);
  EXPECT_EQ(host.snapshot("list").text.character(75, 19), 0xBC);
}

TEST_F(SetupPickers, OnVgaEveryHandColourFromBlueToWhiteMayBeChosen) {
  config.graph_driver = AdapterCode(9);
  // Puts the bar on item 5, the hand colour, once for the whole loop: after a choice the list
  // comes back with the bar on the item last used, so each round needs only Enter to open the
  // picker again.
  down(4);
  for (int entry = 1; entry <= 15; ++entry) {
    host.key(enter);
    // This list starts at BLUE, so entry and colour number are the same: entry 1 is BLUE (1),
    // entry 15 is WHITE (15). The snapshot shows the list of settings after the choice.
    choose(entry).snap("hand " + std::to_string(entry));
  }
  run_setup();
  for (int entry = 1; entry <= 15; ++entry)
    EXPECT_EQ(value_shown("hand " + std::to_string(entry), 5, int(std::strlen(color_names[entry]))),
              color_names[entry]);
}

struct HandPick {
  const char* name;
  // The driver decides what hand_color means: with 9 it is a colour number, with 1 it is a place
  // in the three-colour CGA list (1 LIGHTGREEN, 2 LIGHTRED, 3 YELLOW).
  int16_t driver, hand_color, hand_background;
  int item;
  std::vector<uint16_t> keys;
  int16_t expected_color, expected_background;
};

class SetupHandPicks : public SetupFixture, public ::testing::WithParamInterface<HandPick> {};

TEST_P(SetupHandPicks, SetTheHandColours) {
  const HandPick& p = GetParam();
  config.graph_driver = AdapterCode(p.driver), config.hand_color = p.hand_color,
  config.hand_background = p.hand_background;
  // Item 5 is the hand colour and item 6 the hand background, and neither may be set to the
  // other's value on VGA. Three Downs on item 5 reach entry 4, colour 4, which is refused when the
  // background is 4. On item 6 the list starts at BLACK, so one Down gives 1.
  choose(p.item);
  for (uint16_t key : p.keys) host.key(key);
  run_setup();
  // Both fields are checked in every case, so a pick that also changed the other one would show.
  EXPECT_EQ(config.hand_color, p.expected_color);
  EXPECT_EQ(config.hand_background, p.expected_background);
}

INSTANTIATE_TEST_SUITE_P(
    Adapters, SetupHandPicks,
    ::testing::Values(
        HandPick{"VgaBIsBlue", 9, 14, 0, 5, {k('b')}, 1, 0},
        HandPick{"VgaRefusesTheBackground", 9, 14, 4, 5, {dn, dn, dn, enter, esc}, 14, 4},
        HandPick{"VgaBackgroundRefusesTheHandColour", 9, 14, 0, 6, {k('Y'), esc}, 14, 0},
        HandPick{"VgaBackgroundBlue", 9, 14, 0, 6, {dn, enter}, 14, 1},
        HandPick{"CgaLightRed", 1, 3, 0, 5, {dn, enter}, 2, 0},
        HandPick{"CgaLIsLightGreen", 1, 3, 0, 5, {k('L')}, 1, 0},
        HandPick{"CgaYellow", 1, 1, 0, 5, {k('y')}, 3, 0},
        HandPick{"CgaEscKeeps", 1, 14, 0, 5, {esc}, 14, 0},
        HandPick{"CgaBackgroundNoticeSetsBlack", 1, 3, 5, 6, {k('x')}, 3, 0}),
    CaseName());

// No driver is set here because the defaults already have CGA as the adapter, though the machine
// is a VGA one. The blank at the end of each expected name shows that the name stops there.
TEST_F(SetupPickers, CgaHandColourListHasTheThreePaletteColours) {
  choose(5).snap("cga");
  host.key(esc);
  run_setup();
  EXPECT_EQ(text("cga", entry_column, entry_row(1), 11), "LIGHTGREEN ");
  EXPECT_EQ(text("cga", entry_column, entry_row(2), 9), "LIGHTRED ");
  EXPECT_EQ(text("cga", entry_column, entry_row(3), 7), "YELLOW ");
  EXPECT_EQ(host.snapshot("cga").text.character(75, 6), 0xBC);
}

// The first key closes the notice, and the keys that came in with it must not reach the list of
// settings. The Esc and N from run_setup are scripted after the burst and still have to get
// through.
TEST_F(SetupPickers, CgaBackgroundNoticeTakesOneKeyAndWhatWasTypedAhead) {
  choose(6).snap("notice");
  host.burst({k('x'), k('y'), bios::f1});
  run_setup();
  EXPECT_EQ(text("notice", 61, 4, 14), " Black is only");
  EXPECT_EQ(text("notice", 61, 5, 14), "   valid CGA  ");
  EXPECT_EQ(text("notice", 61, 6, 14), "  background. ");
  EXPECT_EQ(host.snapshot("notice").text.character(77, 6), 0xBC);
}

struct WordsPick {
  const char* name;
  int16_t driver;
  std::vector<uint16_t> keys;
  // Expected values. The hand size follows from the choice and the adapter together: one hand
  // gives 1 on CGA but 2 on VGA.
  int16_t words, hand_size;
};

class SetupWords : public SetupFixture, public ::testing::WithParamInterface<WordsPick> {};

TEST_P(SetupWords, EitherChoiceSetsTheHandSizeForWords) {
  config.graph_driver = AdapterCode(GetParam().driver);
  // A size that none of the choices sets, so the Esc case can tell "left alone" from "set again".
  config.hand_size = 9;
  choose(7);
  for (uint16_t key : GetParam().keys) host.key(key);
  run_setup();
  EXPECT_EQ(config.words_setting, WordsSetting(GetParam().words));
  EXPECT_EQ(config.hand_size, GetParam().hand_size);
}

INSTANTIATE_TEST_SUITE_P(Choices, SetupWords,
                         ::testing::Values(WordsPick{"OneHandOnVga", 9, {enter}, 1, 2},
                                           WordsPick{"MoreOnVga", 9, {k('m')}, 2, 2},
                                           WordsPick{"OneHandOnCga", 1, {k('1')}, 1, 1},
                                           WordsPick{"MoreOnEga", 3, {dn, enter}, 2, 2},
                                           WordsPick{"EscChangesNothing", 9, {dn, esc}, 1, 9}),
                         CaseName());

struct AdapterPick {
  const char* name;
  // The adapter of the machine, -1 for none; start_driver is the one the settings name before the
  // list is opened, and the two may differ.
  int detected_driver, detected_mode;
  int16_t start_driver;
  std::vector<uint16_t> keys;
  int16_t driver, mode, hand_size, hand_color, hand_background;
};

class SetupAdapters : public SetupFixture, public ::testing::WithParamInterface<AdapterPick> {};

// The preset is applied first and then limited to the machine. VGA chosen on an EGA machine ends
// as the EGA preset: driver 3, mode 1, size 5, colour 14, background 0. Esc applies no preset, but
// a configured driver 9 on that machine is still brought down to the same values. A lesser adapter
// than the machine's is kept as chosen.
TEST_P(SetupAdapters, SetThePresetsAndClampThemToTheDetectedAdapter) {
  const AdapterPick& p = GetParam();
  on_machine(p.detected_driver, p.detected_mode);
  config.graph_driver = AdapterCode(p.start_driver);
  // None of these three values belongs to a preset, so finding 11, 12 and 4 afterwards proves that
  // neither a preset nor the clamp replaced them. With no adapter, Esc changes the driver to -1
  // and keeps all three.
  config.hand_size = 11, config.hand_color = 12, config.hand_background = 4;
  choose(11);
  for (uint16_t key : p.keys) host.key(key);
  run_setup();
  EXPECT_EQ(config.graph_driver, AdapterCode(p.driver));
  EXPECT_EQ(config.graph_mode, p.mode);
  EXPECT_EQ(config.hand_size, p.hand_size);
  EXPECT_EQ(config.hand_color, p.hand_color);
  EXPECT_EQ(config.hand_background, p.hand_background);
}

INSTANTIATE_TEST_SUITE_P(
    Machines, SetupAdapters,
    ::testing::Values(AdapterPick{"VgaOnVga", 9, 2, 1, {k('V')}, 9, 2, 6, 14, 0},
                      AdapterPick{"VgaOnEgaGivesEga", 3, 1, 1, {dn, dn, enter}, 3, 1, 5, 14, 0},
                      AdapterPick{"EgaOnCgaGivesCga", 1, 0, 1, {k('e')}, 1, 0, 3, 3, 0},
                      AdapterPick{"CgaOnVgaStaysCga", 9, 2, 9, {k('c')}, 1, 0, 3, 3, 0},
                      AdapterPick{"EscKeepsWhatFits", 9, 2, 3, {esc}, 3, 0, 11, 12, 4},
                      AdapterPick{"EscStillClamps", 3, 1, 9, {esc}, 3, 1, 5, 14, 0},
                      AdapterPick{"NoAdapterEsc", -1, 0, 1, {esc}, -1, 0, 11, 12, 4},
                      AdapterPick{"NoAdapterVga", -1, 0, 1, {k('v')}, -1, 2, 6, 14, 0}),
    CaseName());

// VGA is chosen on an EGA machine, so the second snapshot has to show the clamped result in all
// its items: adapter (11), hand size (9) and hand colour (5).
TEST_F(SetupPickers, AdapterListAndTheValueItLeaves) {
  on_machine(3, 1);
  choose(11).snap("adapters");
  host.type("v").snap("list");
  run_setup();
  EXPECT_EQ(text("adapters", entry_column, entry_row(1), 3), "CGA");
  EXPECT_EQ(text("adapters", entry_column, entry_row(3), 3), "VGA");
  EXPECT_EQ(host.snapshot("adapters").text.character(66, 6), 0xBC);
  EXPECT_EQ(value_shown("list", 11, 4), "EGA ");
  EXPECT_EQ(value_shown("list", 9, 1), "5");
  EXPECT_EQ(value_shown("list", 5, 7), "YELLOW ");
}

struct SidePick {
  const char* name;
  std::vector<uint16_t> keys;
  int16_t start, expected;
};

class SetupHandSide : public SetupFixture, public ::testing::WithParamInterface<SidePick> {};

// 0 is the right hand and 1 the left, in the order of the entries: Down and Enter give 1. The R
// case starts from 1, so that the key has something to change.
TEST_P(SetupHandSide, ChoosesTheHand) {
  config.hand_side = HandSide(GetParam().start);
  choose(12);
  for (uint16_t key : GetParam().keys) host.key(key);
  run_setup();
  EXPECT_EQ(config.hand_side, HandSide(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Keys, SetupHandSide,
                         ::testing::Values(SidePick{"Left", {dn, enter}, 0, 1},
                                           SidePick{"L", {k('l')}, 0, 1},
                                           SidePick{"R", {k('R')}, 1, 0},
                                           SidePick{"Esc", {esc}, 1, 1}),
                         CaseName());

}  // namespace
}  // namespace hdy
