// The adapter clamp after loading (whole runs on each kind of machine) and on entering graphics.
#include <gtest/gtest.h>

#include "render/graphics/graphics.h"
#include "render/sign_screen.h"
#include "tests/config/config_fixture.h"

namespace hdy {
namespace {

// The configuration fields these tests compare: loading may lower the first three, while the two
// colours must stay.
struct AdapterFields {
  int16_t graph_driver, graph_mode, hand_size, hand_color, hand_background;
};

// Reads the global config, so call it only after the load or enter_graphics under test.
AdapterFields adapter_fields() {
  return {int16_t(config.graph_driver), config.graph_mode, config.hand_size, config.hand_color,
          config.hand_background};
}

bool operator==(const AdapterFields& a, const AdapterFields& b) {
  return a.graph_driver == b.graph_driver && a.graph_mode == b.graph_mode &&
         a.hand_size == b.hand_size && a.hand_color == b.hand_color &&
         a.hand_background == b.hand_background;
}

// GoogleTest finds this by argument-dependent lookup and prints named values when a comparison
// fails.
void PrintTo(const AdapterFields& f, std::ostream* os) {
  *os << "driver " << f.graph_driver << " mode " << f.graph_mode << " size " << f.hand_size
      << " colour " << f.hand_color << " on " << f.hand_background;
}

// One run: the adapter the host has, the fields HDY.CFG holds, and those config must hold
// afterwards.
struct LoadClamp {
  const char* name;
  Adapter machine;
  AdapterFields file, expected;
};

class ClampAfterLoading : public ConfigFixture, public ::testing::WithParamInterface<LoadClamp> {};

TEST_P(ClampAfterLoading, LowersOnlyAnAdapterAboveTheDetectedOne) {
  Config c = with_defaults();
  const AdapterFields& f = GetParam().file;
  c.graph_driver = AdapterCode(f.graph_driver), c.graph_mode = f.graph_mode,
  c.hand_size = f.hand_size;
  c.hand_color = f.hand_color, c.hand_background = f.hand_background;
  // The values reach the run only through this file, since power_on resets config.
  dir.write("HDY.CFG", test::config_file_bytes(c));
  write_dictionary();
  host.set_adapter(GetParam().machine);
  // Exit is the only main-menu label starting with E, so this key ends the run with status 0.
  host.type("E");
  ASSERT_EQ(run_handory(host), 0);
  EXPECT_EQ(adapter_fields(), GetParam().expected);
}

// The hand colours always keep the file's values, even where CGA cannot show them.
constexpr AdapterFields vga_file{9, 2, 6, 12, 1};
// A driver number above the detected one is replaced together with mode and hand size: on EGA, 9
// is above 3, so 9, 2, 6 becomes 3, 1, 5. The unknown driver 12 is above VGA's 9 and becomes 9, 2,
// 6. Driver 0 is below CGA's 1, so even its mode 5 stays.
INSTANTIATE_TEST_SUITE_P(
    Machines, ClampAfterLoading,
    ::testing::Values(
        LoadClamp{"VgaFileOnEga", Adapter::ega, vga_file, {3, 1, 5, 12, 1}},
        LoadClamp{"VgaFileOnCga", Adapter::cga, vga_file, {1, 0, 3, 12, 1}},
        LoadClamp{"VgaFileOnMcga", Adapter::mcga, vga_file, {1, 0, 3, 12, 1}},
        LoadClamp{"VgaFileWithoutAdapter", Adapter::none, vga_file, {-1, 0, 6, 12, 1}},
        LoadClamp{"VgaFileOnVga", Adapter::vga, vga_file, vga_file},
        LoadClamp{"CgaFileOnVga", Adapter::vga, {1, 0, 3, 3, 0}, {1, 0, 3, 3, 0}},
        LoadClamp{"EgaFileOnVga", Adapter::vga, {3, 1, 5, 14, 0}, {3, 1, 5, 14, 0}},
        LoadClamp{"UnknownDriverOnVga", Adapter::vga, {12, 7, 4, 2, 1}, {9, 2, 6, 2, 1}},
        LoadClamp{"DriverZeroOnCga", Adapter::cga, {0, 5, 4, 2, 1}, {0, 5, 4, 2, 1}}),
    CaseName());

using ClampOnGraphics = ConfigFixture;

// Unlike loading, entering graphics leaves the hand size at 6, where the load cases expect 5 on
// EGA.
TEST_F(ClampOnGraphics, TakesTheDetectedDriverAndModeAndNothingElse) {
  host.set_adapter(Adapter::ega);
  // startup does not run here, so the test sets the detected adapter and registers the driver
  // itself.
  on_machine(3, 1);
  registerfarbgidriver(EGAVGA_driver);
  with_defaults();
  config.graph_driver = AdapterCode(9), config.graph_mode = 2, config.hand_size = 6,
  config.hand_color = 12;
  enter_graphics();
  closegraph();
  EXPECT_EQ(adapter_fields(), (AdapterFields{3, 1, 6, 12, 0}));
}

}  // namespace
}  // namespace hdy
