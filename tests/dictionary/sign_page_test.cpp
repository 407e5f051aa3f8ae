// The sign page on each adapter, and the error boxes that stand in for it when the support font
// or the graphics cannot be had.
#include <gtest/gtest.h>

#include <filesystem>

#include "dict_fixture.h"
#include "render/graphics/graphics.h"
#include "tests/support/memory_storage.h"

namespace hdy {
namespace {

using test::config_file;
using test::ink_in;

const std::string block = "\xDB";  // a full 8x8 cell: its ink is exactly where the text stands

class SignPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.write("LS1D.DCT", test::dict_record('A', block, block, block) +
                              test::dict_record(0, block, block, block) +
                              test::dict_record('B', block, block, block));
    dir.write("LS1S.CHR", test::box_picture_font());
  }
  // Shows the sign page of word `index` on a machine and configuration, and back to the grid.
  void show(Adapter adapter, const std::string& cfg, int index) {
    host.set_adapter(adapter);
    dir.write("HDY.CFG", cfg);
    host.type("D");
    for (int i = 0; i < index; ++i) host.key(bios::right);
    host.key(bios::enter).snap("page").type("x").snap("grid").key(bios::esc).type("E");
    ASSERT_EQ(run_handory(host), 0);
  }
  const Display& page() const { return host.snapshot("page"); }
  TempWorkDir dir;
  ScriptedHost host;
};

struct PageCase {
  const char* name;
  Adapter adapter;
  int width, height;
  InkBox picture;  // the 10 x 20 unit box, centred on the sign centre
  int word_y, line1_y, line2_y;
  uint8_t ink;
};

class SignPageLayout : public SignPageTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(SignPageLayout, PictureAndTextsStandWhereTheAdapterPutsThem) {
  const PageCase& c = GetParam();
  show(c.adapter, config_file(c.adapter), 0);
  const GraphicsScreen& g = page().gfx;
  ASSERT_TRUE(page().graphics);
  EXPECT_EQ(g.width, c.width);
  EXPECT_EQ(g.height, c.height);
  const InkBox picture = ink_in(g, 0, 0, g.width - 1, c.word_y - 8);
  EXPECT_EQ(picture.left, c.picture.left);
  EXPECT_EQ(picture.right, c.picture.right);
  EXPECT_EQ(picture.top, c.picture.top);
  EXPECT_EQ(picture.bottom, c.picture.bottom);
  EXPECT_EQ(g.pixels[size_t(picture.top * g.width + picture.left)], c.ink);
  struct Text {
    int x, baseline;
  };
  for (const Text t : {Text{10, c.word_y}, Text{1, c.line1_y}, Text{1, c.line2_y}}) {
    const InkBox text = ink_in(g, 0, t.baseline - 7, g.width - 1, t.baseline);
    EXPECT_EQ(text.count, 64) << t.baseline;
    EXPECT_EQ(text.left, t.x);
  }
  EXPECT_EQ(ink_in(g, 0, c.line2_y + 1, g.width - 1, g.height - 1).count, 0);
}

// The scale: EGA and VGA hand_size both ways; CGA (hand_size + 2) across and half that down,
// in the 640 x 200 two-colour mode whatever mode is configured, in the driver's own colour.
INSTANTIATE_TEST_SUITE_P(
    Adapters, SignPageLayout,
    ::testing::Values(
        PageCase{"Cga", Adapter::cga, 640, 200, {0, 275, 65, 325, 115}, 170, 180, 190, 1},
        PageCase{"Ega", Adapter::ega, 640, 350, {0, 275, 110, 325, 210}, 310, 322, 334, 14},
        PageCase{"Vga", Adapter::vga, 640, 480, {0, 270, 150, 330, 270}, 435, 448, 461, 14}),
    test::CaseName());

TEST_F(SignPageTest, EgaAndVgaPagesUseTheHandColours) {
  show(Adapter::vga, config_file(Adapter::vga, {.hand_background = 1}), 0);
  EXPECT_EQ(page().gfx.palette[0], 0x0000AAu);
}

TEST_F(SignPageTest, CgaPagesKeepTheDriversColours) {
  show(Adapter::cga, config_file(Adapter::cga, {.hand_background = 1}), 0);
  EXPECT_EQ(page().gfx.palette[0], 0x000000u);
  EXPECT_EQ(page().gfx.palette[1], 0xFFFFFFu);
}

TEST_F(SignPageTest, ACgaSettingOnAVgaMachineStillUsesTheCgaPage) {
  show(Adapter::vga, config_file(Adapter::cga), 0);
  EXPECT_EQ(page().gfx.height, 200);
}

// Glyph 0 and a code the font has no strokes for show the texts alone.
class NoPicture : public SignPageTest, public ::testing::WithParamInterface<int> {};

TEST_P(NoPicture, ShowsOnlyTheTexts) {
  show(Adapter::vga, config_file(Adapter::vga), GetParam());
  EXPECT_EQ(ink_in(page().gfx, 0, 0, 639, 427).count, 0);
  EXPECT_EQ(ink_in(page().gfx, 0, 428, 639, 479).count, 3 * 64);
}

INSTANTIATE_TEST_SUITE_P(Glyphs, NoPicture, ::testing::Values(1, 2));

TEST_F(SignPageTest, ThePageEndsInTextModeWithTheGridAgain) {
  show(Adapter::ega, config_file(Adapter::ega), 0);
  const Display& grid = host.snapshot("grid");
  EXPECT_FALSE(grid.graphics);
  EXPECT_EQ(test::highlighted_cell(grid.text), 0);
}

// The error boxes: white on red at columns 16 to 65 and rows 5 to 14, the two lines from the
// box's column 3 on its rows 3 and 4, the prompt on its row 7; one key, drained; then the grid.
struct BoxCase {
  const char* name;
  std::string first, second;
};

void expect_box(const TextScreen& s, const BoxCase& c) {
  EXPECT_EQ(test::trimmed(screen_text(s, 18, 7, 46)), c.first) << test::rows(s, 5, 14);
  EXPECT_EQ(test::trimmed(screen_text(s, 18, 8, 46)), c.second);
  EXPECT_EQ(screen_text(s, 18, 11, 28), "Press any key to continue...");
  EXPECT_EQ(attribute_at(s, 18, 7), 0x4F);
  EXPECT_EQ(s.character(15, 4), 0xC9);  // the frame's top-left corner at column 16, row 5
}

void expect_grid(const TextScreen& s) {
  EXPECT_NE(screen_row(s, 2).find("Handory"), std::string::npos);
  EXPECT_EQ(screen_text(s, 5, 23, 53), "Use arrow keys to highlight sign, then press <ENTER>.");
  EXPECT_EQ(screen_text(s, 5, 24, 18), "<ESC> - main menu.");
  EXPECT_EQ(screen_row(s, 7).substr(15, 50), std::string(50, ' '));  // the box is gone
  EXPECT_NE(screen_text(s, 2, 4, 1), " ");
}

class ErrorBox : public SignPageTest {
 protected:
  // Tries the page twice: each attempt shows the box again; keys typed at the box are drained.
  void run_boxes(const std::string& cfg, Adapter adapter = Adapter::vga) {
    host.set_adapter(adapter);
    dir.write("HDY.CFG", cfg);
    host.type("D")
        .key(bios::enter)
        .snap("box")
        .burst({bios_key_for('x'), bios::right})
        .snap("grid");
    host.key(bios::enter).snap("box again").type("x").key(bios::esc).type("E");
    ASSERT_EQ(run_handory(host), 0);
    EXPECT_FALSE(host.snapshot("box").graphics);
    expect_grid(host.snapshot("grid").text);
    EXPECT_EQ(test::highlighted_cell(host.snapshot("grid").text), 0);
  }
};

const BoxCase missing_font{"Missing", "Error:  Support file not found.",
                           "Support file must be in current directory."};

TEST_F(ErrorBox, WithoutTheSupportFile) {
  std::filesystem::remove(dir.path() / "LS1S.CHR");
  run_boxes(config_file(Adapter::vga));
  expect_box(host.snapshot("box").text, missing_font);
  expect_box(host.snapshot("box again").text, missing_font);
}

TEST_F(ErrorBox, TheSupportFileIsFoundWhateverItsCase) {
  std::filesystem::rename(dir.path() / "LS1S.CHR", dir.path() / "ls1s.chr");
  show(Adapter::vga, config_file(Adapter::vga), 0);
  EXPECT_TRUE(page().graphics);
}

// A set name of fewer than three characters names no support font, whatever files there are.
TEST_F(ErrorBox, ASetNameTooShortForTheFontNameFindsNoFile) {
  dir.write("LS.DCT", test::dict_record('A', "WORD"));
  for (const char* name : {"LS", "LSS.CHR", "LS S.CHR", "S.CHR"})
    dir.write(name, test::box_picture_font());
  run_boxes(config_file(Adapter::vga, {.dict_set = "LS"}));
  expect_box(host.snapshot("box").text, missing_font);
}

TEST_F(ErrorBox, WhenGraphicsCannotBeEntered) {
  run_boxes(config_file(Adapter::ega, {.graph_mode = 7}), Adapter::ega);
  const BoxCase graphics{"Mode", "Graphics Error:", grapherrormsg(grInvalidMode)};
  expect_box(host.snapshot("box").text, graphics);
  expect_box(host.snapshot("box again").text, graphics);
}

// A damaged support font is refused by the library's checked reader when the page selects it.
struct Damage {
  const char* name;
  void (*apply)(std::string& font);
};

class DamagedFont : public ErrorBox, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedFont, GivesTheGraphicsSupportBox) {
  std::string font = test::box_picture_font();
  GetParam().apply(font);
  dir.write("LS1S.CHR", font);
  run_boxes(config_file(Adapter::vga));
  const BoxCase damaged{"Damaged", "Error:  Dictionary graphics support not found.",
                        grapherrormsg(grInvalidFont)};
  expect_box(host.snapshot("box").text, damaged);
  expect_box(host.snapshot("box again").text, damaged);
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedFont,
    ::testing::Values(
        Damage{"Empty", [](std::string& f) { f.clear(); }},
        Damage{"NotPK", [](std::string& f) { f[0] = 'X'; }},
        Damage{"WrongSignature", [](std::string& f) { f[128] = '-'; }},
        Damage{"CountPastTheEnd", [](std::string& f) { f[129] = char(0xFF), f[130] = 0x7F; }},
        Damage{"StrokeOffsetPastTheEnd",
               [](std::string& f) { f[133] = char(0xFF), f[134] = 0x7F; }},
        Damage{"GlyphOffsetPastTheEnd", [](std::string& f) { f[144] = char(0xF0), f[145] = 0x7F; }},
        Damage{"StrokesCutShort", [](std::string& f) { f.resize(f.size() - 3); }},
        Damage{"HeaderOnly", [](std::string& f) { f.resize(130); }}),
    test::CaseName());

// Refused once, the picture font is read again on the next page, so a mended file is taken
// without a restart; a good one is read once however many pages show it.
TEST_F(ErrorBox, AMendedSupportFileIsTakenOnTheNextPageAndReadOnce) {
  test::MemoryStorage files;
  files.put("HDY.CFG", config_file(Adapter::vga));
  files.put("LS1D.DCT", dir.read("LS1D.DCT"));
  files.put("LS1S.CHR", test::box_picture_font().substr(0, 130));
  files.change_after("LS1S.CHR", 1, test::box_picture_font());
  host.set_storage(files);
  host.type("D").key(bios::enter).snap("box").type("x");
  for (const char* page : {"mended", "again"}) host.key(bios::enter).snap(page).type("x");
  host.key(bios::esc).type("E");
  ASSERT_EQ(run_handory(host), 0);
  expect_box(
      host.snapshot("box").text,
      {"Damaged", "Error:  Dictionary graphics support not found.", grapherrormsg(grInvalidFont)});
  EXPECT_TRUE(host.snapshot("mended").graphics);
  EXPECT_TRUE(host.snapshot("again").graphics);
  EXPECT_EQ(files.reads_of("LS1S.CHR"), 2);
}

}  // namespace
}  // namespace hdy
