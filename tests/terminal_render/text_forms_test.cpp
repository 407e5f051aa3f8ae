/*
 * Checks the ways screen text changes form. Single characters go from code page 437 bytes to
 * Unicode and back, and from code points to UTF-8. The dump does this for a whole screen, so a
 * cell holding byte 0xC9 comes out as the three UTF-8 bytes of a box corner.
 */
#include <gtest/gtest.h>

#include <string>

#include "host/common/cp437.h"
#include "host/common/screen_dump.h"

namespace hdy {
namespace {

TEST(Cp437, KeepsAsciiAndShowsPicturesForControlCodes) {
  EXPECT_EQ(cp437_to_unicode('A'), U'A');
  EXPECT_EQ(cp437_to_unicode(0x00), U' ');
  EXPECT_EQ(cp437_to_unicode(0x03), U'\u2665');
  EXPECT_EQ(cp437_to_unicode(0x7F), U'\u2302');
  EXPECT_EQ(cp437_to_unicode(0xB3), U'\u2502');
  EXPECT_EQ(cp437_to_unicode(0xCD), U'\u2550');
  EXPECT_EQ(cp437_to_unicode(0xDB), U'\u2588');
  EXPECT_EQ(cp437_to_unicode(0xE1), U'\u00DF');
}

TEST(Cp437, ComesBackFromUnicodeForEveryByteAbove127) {
  for (int c = 0x80; c < 0x100; ++c)
    EXPECT_EQ(unicode_to_cp437(cp437_to_unicode(uint8_t(c))), uint8_t(c)) << c;
}

// Byte 0 is left out because it gives a space, as 0x20 does.
TEST(Cp437, GivesEveryByteButZeroADistinctCharacter) {
  for (int a = 1; a < 0x100; ++a)
    for (int b = a + 1; b < 0x100; ++b)
      EXPECT_NE(cp437_to_unicode(uint8_t(a)), cp437_to_unicode(uint8_t(b))) << a << " " << b;
}

TEST(Cp437, HasNoByteForOtherCharacters) {
  EXPECT_FALSE(unicode_to_cp437(U'\u20AC').has_value());
  EXPECT_FALSE(unicode_to_cp437(U'\U0001F600').has_value());
}

TEST(Utf8, EncodesEachLength) {
  std::string out;
  append_utf8(out, U'a');
  append_utf8(out, U'\u00E9');
  append_utf8(out, U'\u2554');
  append_utf8(out, U'\U0001F600');
  EXPECT_EQ(out, "a\xc3\xa9\xe2\x95\x94\xf0\x9f\x98\x80");
}

TEST(ScreenDump, GivesTheRowsWithTextWithoutTrailingBlanks) {
  TextScreen screen;
  screen.cells.fill(0x0720);
  const std::string message = "Error registering font: MYFONT";
  // A cell holds its colours in the high byte and the character in the low byte.
  for (size_t i = 0; i < message.size(); ++i)
    screen.cells[2 * TextScreen::columns + i] = uint16_t(0x0700 | uint8_t(message[i]));
  screen.cells[4 * TextScreen::columns] = 0x07C9;
  // The blank rows above the first text and below the last are dropped, while the one between the
  // two texts stays as an empty line.
  EXPECT_EQ(screen_dump(screen), message + "\n\n\xe2\x95\x94\n");
}

TEST(ScreenDump, OfABlankScreenIsEmpty) {
  TextScreen screen;
  EXPECT_EQ(screen_dump(screen), "");
}

}  // namespace
}  // namespace hdy
