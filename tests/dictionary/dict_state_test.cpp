// The dictionary's state across pages and visits, driven directly: the set read once, the support
// font installed once, no stale library result taken for the font's, odd hand sizes drawn safely.
#include "dictionary/dict_state.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "config/config.h"
#include "dict_fixture.h"
#include "dictionary/dictionary.h"
#include "dictionary/sign_page.h"
#include "machine/machine.h"
#include "render/graphics/graphics.h"
#include "tests/support/program_start.h"

namespace hdy {
namespace {

class DictStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::start_machine(host);
    config_defaults();
    dir.write("LS1D.DCT", test::numbered_set(3));
    dir.write("LS1S.CHR", test::box_picture_font());
    dict_load();
  }
  TempWorkDir dir;
  ScriptedHost host{Adapter::vga};
};

TEST_F(DictStateTest, TheSetIsReadOnceAndServesEveryVisit) {
  std::filesystem::remove(dir.path() / "LS1D.DCT");
  host.snap("first").key(bios::esc).snap("second").key(bios::esc);
  dict_browser();
  dict_browser();
  for (const char* visit : {"first", "second"})
    EXPECT_EQ(screen_text(host.snapshot(visit).text, 34, 4, 3), "W02") << visit;
}

TEST_F(DictStateTest, ALaterPageFindsTheSameFont) {
  host.type("xy");
  show_dict_sign(0);
  const int16_t first = dict_state.support_font;
  show_dict_sign(1);
  EXPECT_EQ(dict_state.support_font, first);
  EXPECT_EQ(dict_state.dict_graphics_error, 0);
}

TEST_F(DictStateTest, AResultLeftByAnEarlierOperationIsNotTheFonts) {
  installuserfont("");  // leaves grFileNotFound pending
  host.snap("page").type("x");
  show_dict_sign(0);
  EXPECT_EQ(dict_state.dict_graphics_error, 0);
  EXPECT_TRUE(host.snapshot("page").graphics);
}

TEST_F(DictStateTest, ARecordOutsideTheTableShowsNothing) {
  show_dict_sign(-1);
  show_dict_sign(dict_state.dict_count);
  EXPECT_FALSE(machine_display().graphics);
}

// Hand sizes a damaged HDY.CFG may hold: the page is drawn, clipped to the screen, and ends.
class OddHandSize : public DictStateTest, public ::testing::WithParamInterface<int> {};

TEST_P(OddHandSize, IsDrawnSafely) {
  for (const int16_t driver : {int16_t(CGA), int16_t(VGA)}) {
    config.graph_driver = AdapterCode(driver);
    config.graph_mode = driver == VGA ? int16_t(VGAHI) : int16_t(0);
    config.hand_size = int16_t(GetParam());
    host.type("x");
    show_dict_sign(0);
    EXPECT_EQ(dict_state.dict_graphics_error, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, OddHandSize, ::testing::Values(0, -7, 100, 32767, -32768));

}  // namespace
}  // namespace hdy
