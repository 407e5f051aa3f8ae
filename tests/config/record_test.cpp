// The 41-byte configuration record: its layout, byte order and defaults.
#include <gtest/gtest.h>

#include <cstring>

#include "tests/config/config_fixture.h"

namespace hdy {
namespace {

// Starts from a zeroed Config because config_defaults leaves the bytes behind a short name
// untouched.
TEST(ConfigRecord, DefaultsGiveTheDefaultRecordByteForByte) {
  config = Config{};
  config_defaults();
  EXPECT_EQ(hex(test::config_file_bytes(config)), hex(default_record));
}

TEST(ConfigRecord, DefaultsCopyTheNamesWithTheirTerminatorAndKeepTheBytesBehind) {
  config = Config{};
  std::memset(config.text_file_name, 'x', sizeof config.text_file_name);
  config_defaults();
  // HDY.TXT and its terminator take 8 of the 12 bytes, so the last four keep their x.
  EXPECT_EQ(std::string(config.text_file_name, 12), std::string("HDY.TXT\0xxxx", 12));
  EXPECT_EQ(std::string(config.dict_set, 5), std::string("LS1D\0", 5));
}

// Every field at its own offset, little-endian, with values whose bytes all differ.
TEST(ConfigRecord, EveryFieldLiesAtItsOffsetInLittleEndianOrder) {
  Config c{};
  c.text_color = 0x0102;
  c.text_background = 0x0304;
  c.bar_color = 0x0506;
  c.bar_background = 0x0708;
  c.hand_color = 0x090A;
  c.hand_background = 0x0B0C;
  c.words_setting = WordsSetting(0x0D0E);
  std::memcpy(c.text_file_name, "ABCDEFGHIJKL", 12);
  // Negative values check the sign bits too: -2 is stored as FE FF, and -32768 below as 00 80.
  c.hand_size = -2;
  c.display_ms = 0xF1F2;
  c.graph_driver = AdapterCode(0x1112);
  c.graph_mode = 0x1314;
  c.hand_side = HandSide(-32768);
  std::memcpy(c.dict_set, "WXYZ!", 5);
  // The literal is split before ABCDEF because a hex escape would swallow those letters as digits.
  // The length 41 is given because the zero byte in 00 80 would otherwise end the string.
  const std::string expected(
      "\x02\x01\x04\x03\x06\x05\x08\x07\x0A\x09\x0C\x0B\x0E\x0D"
      "ABCDEFGHIJKL"
      "\xFE\xFF\xF2\xF1\x12\x11\x14\x13\x00\x80"
      "WXYZ!",
      41);
  EXPECT_EQ(hex(test::config_file_bytes(c)), hex(expected));
  // Decoding and encoding again must give the same bytes, which ties the reader to the offsets
  // just checked for the writer.
  EXPECT_EQ(hex(test::config_file_bytes(record_config(expected))), hex(expected));
}

TEST(ConfigRecord, ReadsSignedFieldsAsSignedAndDisplayTimeAsUnsigned) {
  // With all bits set, a signed 16-bit field reads -1 and an unsigned one 65535.
  const Config c = record_config(std::string(41, '\xFF'));
  EXPECT_EQ(c.text_color, -1);
  EXPECT_EQ(c.hand_size, -1);
  EXPECT_EQ(c.graph_driver, AdapterCode(-1));
  EXPECT_EQ(c.display_ms, 65535);
}

}  // namespace
}  // namespace hdy
