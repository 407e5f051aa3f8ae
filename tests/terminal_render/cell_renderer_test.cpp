/*
 * Draws text screens through a CellRenderer and compares the escape sequences it appends with
 * exact texts. The Diff tests share a renderer that has already drawn their screen, so they depend
 * on its memory of cells, colours and cursor; the other tests start with a fresh one and check a
 * first drawing. Cells here count from 0, while the terminal's positions count from 1.
 */
#include "host/terminal/cell_renderer.h"

#include <gtest/gtest.h>

#include <string>

namespace hdy {
namespace {

TextScreen blank_screen(uint8_t attribute = 0x07) {
  TextScreen screen;
  screen.cells.fill(uint16_t(attribute << 8 | ' '));
  return screen;
}

// The attribute is the high byte of a cell: 'A' in 0x1F is 0x1F41. Column 10 of row 5 is cell 5 *
// 80 + 10 = 410.
void put(TextScreen& screen, int column, int row, uint8_t c, uint8_t attribute) {
  screen.cells[size_t(row * TextScreen::columns + column)] = uint16_t(attribute << 8 | c);
}

// A renderer that has drawn `screen` once, so the next drawing shows only the changes.
class Diff : public testing::Test {
 protected:
  std::string draw_again() {
    std::string out;
    renderer.draw(screen, out);
    return out;
  }
  // The cursor starts away from the cells the tests change, so every move shows.
  void SetUp() override {
    screen.cursor_row = 24;
    draw_again();
  }

  TextScreen screen = blank_screen();
  CellRenderer renderer{TerminalTraits{}};
};

TEST_F(Diff, OfAnUnchangedScreenIsNothing) {
  EXPECT_EQ(draw_again(), "");
}

// Attribute 0x1F is foreground 15, bright white or 97, on background 1, blue or 44. The last move
// returns to where the screen has its cursor, row 25, column 1.
TEST_F(Diff, OfOneCellMovesThereSetsItsColoursAndPutsTheCursorBack) {
  put(screen, 10, 5, 'A', 0x1F);
  EXPECT_EQ(draw_again(), "\x1b[6;11H\x1b[97;44mA\x1b[25;1H");
}

// No colours are sent because 0x07 is still set, and no last move because writing two cells
// already leaves the cursor in column 2.
TEST_F(Diff, OfARunOfCellsMovesOnce) {
  put(screen, 0, 2, 'H', 0x07);
  put(screen, 1, 2, 'i', 0x07);
  screen.cursor_column = 2;
  screen.cursor_row = 2;
  EXPECT_EQ(draw_again(), "\x1b[3;1HHi");
}

TEST_F(Diff, OnOneRowMovesByColumnOnly) {
  put(screen, 3, 0, 'a', 0x07);
  put(screen, 9, 0, 'b', 0x07);
  screen.cursor_column = 10;
  screen.cursor_row = 0;
  EXPECT_EQ(draw_again(), "\x1b[1;4Ha\x1b[10Gb");
}

// The renderer does not count on the terminal wrapping after column 80: the next row gets a move
// of its own.
TEST_F(Diff, OfCellsOnTwoRowsMovesToEach) {
  put(screen, 79, 0, 'x', 0x07);
  put(screen, 0, 1, 'y', 0x07);
  screen.cursor_column = 1;
  screen.cursor_row = 1;
  EXPECT_EQ(draw_again(), "\x1b[1;80Hx\x1b[2;1Hy");
}

TEST_F(Diff, WritesCodePage437AsUtf8) {
  put(screen, 0, 0, 0xC9, 0x07);  // double-line corner
  put(screen, 1, 0, 0x01, 0x07);  // smiling face
  put(screen, 2, 0, 0x82, 0x07);  // e acute
  screen.cursor_column = 3;
  screen.cursor_row = 0;
  EXPECT_EQ(draw_again(), "\x1b[1;1H\xe2\x95\x94\xe2\x98\xba\xc3\xa9");
}

// Without a UTF-8 locale only ASCII goes out: frames become + - |, letters lose accents.
TEST(AsciiCells, SendNoByteAboveSeventyF) {
  TerminalTraits traits;
  traits.charset = Charset::ascii;
  CellRenderer renderer{traits};
  TextScreen screen = blank_screen();
  const uint8_t codes[] = {0xC9, 0xCD, 0xBA, 0x01, 0x82, 0xDB, 0xB1, 0xE1, 0x1A, 0x7F, 0xFF};
  for (int i = 0; i < int(sizeof codes); ++i) put(screen, i, 0, codes[i], 0x07);
  // All 256 codes, filling rows 1 to 3 and the start of row 4.
  for (int c = 0; c < 256; ++c) put(screen, c % 80, 1 + c / 80, uint8_t(c), 0x07);
  std::string out;
  renderer.draw(screen, out);
  for (const char byte : out) EXPECT_LT(uint8_t(byte), 0x80);
  // Row 0 gives one character for each entry of codes, in order: 0xC9 is +, 0x7F is ^ and 0xFF the
  // closing space.
  EXPECT_NE(out.find("+-|*e#:B>^ "), std::string::npos) << out.substr(0, 40);
}

// In a terminal larger than the screen, the screen sits in its middle.
TEST(CentredCells, StartAtTheTerminalsMiddle) {
  CellRenderer renderer{TerminalTraits{}};
  renderer.centre_in(120, 40);
  TextScreen screen = blank_screen();
  put(screen, 0, 0, 'a', 0x07);
  put(screen, 79, 24, 'z', 0x07);
  std::string out;
  renderer.draw(screen, out);
  // The margins are (120 - 80) / 2 = 20 columns and (40 - 25) / 2 = 7 rows, rounded down, so
  // drawing starts at row 8, column 21, and the last row is 7 + 25 = 32.
  EXPECT_EQ(out.rfind("\x1b[8;21H", 0), 0u) << out.substr(0, 12);
  EXPECT_NE(out.find("\x1b[32;21H"), std::string::npos);
  EXPECT_NE(out.find("z"), std::string::npos);
}

// 0x87 is 0x07 with the top bit set, so the colours count as unchanged and none are sent.
TEST_F(Diff, IgnoresTheBlinkBit) {
  put(screen, 0, 0, 'a', 0x87);
  screen.cursor_column = 1;
  screen.cursor_row = 0;
  EXPECT_EQ(draw_again(), "\x1b[1;1Ha");
}

TEST_F(Diff, ChangesColoursOnlyWhereTheyChange) {
  put(screen, 0, 0, 'a', 0x4E);
  put(screen, 1, 0, 'b', 0x4E);
  put(screen, 2, 0, 'c', 0x07);
  screen.cursor_column = 3;
  screen.cursor_row = 0;
  EXPECT_EQ(draw_again(), "\x1b[1;1H\x1b[93;41mab\x1b[37;40mc");
}

// The second move stays on its row, so only the column is sent, 7 + 1 = 8.
TEST_F(Diff, OfTheCursorAloneMovesIt) {
  screen.cursor_column = 5;
  screen.cursor_row = 10;
  EXPECT_EQ(draw_again(), "\x1b[11;6H");
  screen.cursor_column = 7;
  EXPECT_EQ(draw_again(), "\x1b[8G");
}

TEST_F(Diff, HidesAndShowsTheCursorWithItsShape) {
  screen.cursor_shape = 0x2000;
  EXPECT_EQ(draw_again(), "\x1b[?25l");
  screen.cursor_shape = 0x0007;
  EXPECT_EQ(draw_again(), "\x1b[1 q\x1b[?25h");
  screen.cursor_shape = 0x0607;
  EXPECT_EQ(draw_again(), "\x1b[3 q");
}

// Equal texts mean that the colours and cursor state are forgotten too, not just the cells.
TEST_F(Diff, AfterInvalidateDrawsEverythingAgain) {
  put(screen, 4, 4, 'q', 0x1E);
  renderer.invalidate();
  std::string fresh;
  CellRenderer{TerminalTraits{}}.draw(screen, fresh);
  EXPECT_EQ(draw_again(), fresh);
}

struct ColourCase {
  uint8_t attribute;
  ColorDepth depth;
  std::string sgr;
};

class Colours : public testing::TestWithParam<ColourCase> {};

TEST_P(Colours, AreThePcColoursInTheTerminalsForm) {
  TerminalTraits traits;
  traits.colors = GetParam().depth;
  CellRenderer renderer(traits);
  TextScreen screen = blank_screen(GetParam().attribute);
  std::string out;
  renderer.draw(screen, out);
  // The move to the top left is six characters long; the colours must come right after it.
  EXPECT_EQ(out.substr(0, 6 + GetParam().sgr.size()), "\x1b[1;1H" + GetParam().sgr);
}

// The PC and ANSI number red and blue the other way round, so background 1 becomes 44 and
// foreground 4 becomes 31. Colour 6 is brown in truecolor, with its green halved to 85.
INSTANTIATE_TEST_SUITE_P(
    Depths, Colours,
    testing::Values(ColourCase{0x07, ColorDepth::ansi16, "\x1b[37;40m"},
                    ColourCase{0x1F, ColorDepth::ansi16, "\x1b[97;44m"},
                    ColourCase{0x5E, ColorDepth::ansi16, "\x1b[93;45m"},
                    ColourCase{0x36, ColorDepth::ansi16, "\x1b[33;46m"},
                    ColourCase{0x08, ColorDepth::ansi16, "\x1b[90;40m"},
                    ColourCase{0xF4, ColorDepth::ansi16, "\x1b[31;47m"},
                    ColourCase{0x1F, ColorDepth::truecolor, "\x1b[38;2;255;255;255;48;2;0;0;170m"},
                    ColourCase{0x06, ColorDepth::truecolor, "\x1b[38;2;170;85;0;48;2;0;0;0m"}));

TEST(FirstDrawing, WritesEveryCellRowByRowThenTheCursor) {
  CellRenderer renderer{TerminalTraits{}};
  std::string out;
  renderer.draw(blank_screen(), out);
  std::string expected;
  // Each row has its own move, but the colours are sent once, as all cells share them.
  for (int row = 1; row <= TextScreen::rows; ++row)
    expected += "\x1b[" + std::to_string(row) + ";1H" + (row == 1 ? "\x1b[37;40m" : "") +
                std::string(TextScreen::columns, ' ');
  expected += "\x1b[3 q\x1b[?25h\x1b[1;1H";
  EXPECT_EQ(out, expected);
}

TEST(LinuxConsole, SetsTheCursorShapeItsOwnWay) {
  TerminalTraits traits;
  traits.cursor = CursorStyle::linux_console;
  CellRenderer renderer(traits);
  TextScreen screen = blank_screen();
  screen.cursor_shape = 0x000D;
  std::string out;
  renderer.draw(screen, out);
  EXPECT_NE(out.find("\x1b[?6c\x1b[?25h"), std::string::npos);
  // The blank screen holds no q, so a match could only come from the other shape sequence.
  EXPECT_EQ(out.find(" q"), std::string::npos);
}

}  // namespace
}  // namespace hdy
