// Every picker, editor and the CGA notice puts back the cells its box covered.
#include <gtest/gtest.h>

#include <functional>

#include "config/setup_parts.h"
#include "tests/setup/setup_fixture.h"
#include "textui/console/console.h"

namespace hdy {
namespace {

// The function takes no arguments, so boxes that need some are wrapped in lambdas that fix them,
// and one test can run them all.
struct SetupBox {
  const char* name;
  std::function<void()> run;
};

class SetupBoxes : public SetupFixture, public ::testing::WithParamInterface<SetupBox> {};

TEST_P(SetupBoxes, LeaveTheScreenAsTheyFoundIt) {
  // Each of the 24 rows gets its own number and letter, b on row 1 up to y on row 24, so cells put
  // back on the wrong row differ. The last line break moves to row 25 and so does not scroll the
  // pattern.
  window(1, 1, 80, 25);
  textbackground(2);
  for (int row = 1; row <= 24; ++row)
    cprintf("%02d%s\r\n", row, std::string(70, char('a' + row)).c_str());
  const auto before = machine_display().text.cells;
  // Queued before the box runs, because the box reads its keys inside run(). A box added to the
  // table must close on this single Esc.
  host.key(bios::esc);
  GetParam().run();
  EXPECT_EQ(machine_display().text.cells, before);
}

INSTANTIATE_TEST_SUITE_P(Boxes, SetupBoxes,
                         ::testing::Values(SetupBox{"Foreground", [] { pick_foreground(0, 1); }},
                                           SetupBox{"Background", [] { pick_background(1, 5); }},
                                           SetupBox{"CgaHandColor", [] { pick_cga_hand_color(); }},
                                           SetupBox{"Adapter", [] { pick_adapter(); }},
                                           SetupBox{"Words", [] { pick_words_setting(); }},
                                           SetupBox{"HandSide", [] { pick_hand_side(); }},
                                           SetupBox{"CgaNotice", [] { cga_background_notice(); }},
                                           SetupBox{"FileName", [] { edit_text_file_name(); }},
                                           SetupBox{"HandSize", [] { edit_hand_size(); }},
                                           SetupBox{"DisplayTime", [] { edit_display_time(); }}),
                         CaseName());

}  // namespace
}  // namespace hdy
