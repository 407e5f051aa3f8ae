/*
 * Checks the key codes made from characters: the scan code in the high byte, the character in the
 * low byte, and 0 for no key.
 */
#include "host/common/bios_keys.h"

#include <gtest/gtest.h>

#include "host/scripted/scripted_host.h"

namespace hdy {
namespace {

// Two tables written apart, the scripted host's and ours, must agree on every typing key.
TEST(AsciiKey, AgreesWithTheScriptedHostOnEveryPrintableCharacter) {
  for (int c = 0x20; c < 0x7F; ++c)
    EXPECT_EQ(bios::ascii_key(uint8_t(c)), bios_key_for(char(c))) << "character " << char(c);
}

TEST(AsciiKey, CarriesTheCharacterAndAScanCode) {
  for (int c = 0x20; c < 0x7F; ++c) {
    const uint16_t key = bios::ascii_key(uint8_t(c));
    EXPECT_EQ(key & 0xFF, c);
    EXPECT_NE(key >> 8, 0) << "character " << char(c);
  }
}

TEST(AsciiKey, GivesCtrlLettersTheirLettersScanCodes) {
  for (int c = 1; c <= 26; ++c) {
    // These codes have keys of their own, so they need not carry the scan codes of h, i, j and m.
    if (c == 8 || c == 9 || c == 10 || c == 13) continue;  // Backspace, Tab, Enter
    EXPECT_EQ(bios::ascii_key(uint8_t(c)) >> 8, bios::ascii_key(uint8_t('a' + c - 1)) >> 8);
    EXPECT_EQ(bios::ascii_key(uint8_t(c)) & 0xFF, c);
  }
}

TEST(AsciiKey, HasNoKeyForBytesAboveAscii) {
  for (int c = 0x80; c < 0x100; ++c) EXPECT_EQ(bios::ascii_key(uint8_t(c)), 0);
}

// Alt+Q is Q's scan code 0x10 over a zero character, in either case; the digit row has separate
// codes, such as 0x81 for 0.
TEST(AltKey, IsTheScanCodeAloneOrTheDigitRowsOwnCode) {
  EXPECT_EQ(bios::alt_key('q'), 0x1000);
  EXPECT_EQ(bios::alt_key('Q'), 0x1000);
  EXPECT_EQ(bios::alt_key('0'), 0x8100);
  EXPECT_EQ(bios::alt_key('='), 0x8300);
  EXPECT_EQ(bios::alt_key(0x80), 0);
}

}  // namespace
}  // namespace hdy
