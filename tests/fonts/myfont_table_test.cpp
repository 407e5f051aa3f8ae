// MYFONT's image against its figures: headers, the width of every code, blanks and unused codes,
// punctuation at text size, and the left hands as mirrors of the right.
#include <gtest/gtest.h>

#include <map>
#include <span>
#include <string>

#include "render/fonts/embedded_fonts.h"
#include "tests/fonts/font_images.h"
#include "tests/support/golden.h"

namespace hdy::test {
namespace {

// Low byte first: 0x0A then 0x03 reads as 0x030A, which is 778. The caller must know that both
// bytes lie in the image.
unsigned u16(size_t at) {
  return unsigned(myfont_chr[at]) | unsigned(myfont_chr[at + 1]) << 8;
}

TEST(MyfontImage, FileHeaderFields) {
  ASSERT_GT(myfont_chr_size, 128u);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(myfont_chr), 4), "PK\x08\x08");
  // The description has no fixed length, so the fields are found from the 0x1A that ends it. With
  // no such byte the search stops at 128, and the assertion below ends the test before any field
  // is read.
  size_t at = 4;
  while (at < 128 && myfont_chr[at] != 0x1A) ++at;
  ASSERT_LT(at + 13, 128u) << "no 0x1A in the file header";
  EXPECT_EQ(myfont_chr[at - 2], '\r');
  EXPECT_EQ(myfont_chr[at - 1], '\n');
  EXPECT_EQ(u16(at + 1), 128u);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(myfont_chr + at + 3), 4), "SANS");
  EXPECT_EQ(u16(at + 7), myfont_chr_size - 128) << "data size must count every byte after 128";
  EXPECT_EQ(myfont_chr[at + 9], 1);
  EXPECT_EQ(myfont_chr[at + 10], 0);
  EXPECT_EQ(myfont_chr[at + 11], 1);
  EXPECT_EQ(myfont_chr[at + 12], 0);
  for (size_t i = at + 13; i < 128; ++i) EXPECT_EQ(myfont_chr[i], 0) << "at " << i;
}

TEST(MyfontImage, FontHeaderFields) {
  // 778 is where the strokes start, counted from this header: 16 bytes of header, then a two-byte
  // offset and a one-byte width for each of 254 characters, 16 + 3 * 254. Stored low byte first,
  // it is 10 and 3.
  const uint8_t expected[16] = {'+', 254, 0, 0, 1, 778 & 0xFF, 778 >> 8, 0,
                                40,  0,   0, 0, 0, 0,          0,        0};
  for (size_t i = 0; i < 16; ++i) EXPECT_EQ(myfont_chr[128 + i], expected[i]) << "byte " << i;
  const ChrFont& font = myfont();
  EXPECT_EQ(font.name, "SANS");
  EXPECT_EQ(font.first_char, 1);
  EXPECT_EQ(font.char_count, 254);
}

TEST(MyfontImage, EveryOffsetPointsIntoTheStrokeData) {
  // Offsets count from here, byte 906 of the file. Their table starts at 144, after both headers,
  // so the last entry, i = 253, is read at 650.
  const size_t strokes = 128 + 778;
  for (size_t i = 0; i < 254; ++i) EXPECT_LT(strokes + u16(128 + 16 + 2 * i), myfont_chr_size);
}

// Every code's advance width, a line each: the code, the character where it prints, the width.
std::string width_table(const ChrFont& font) {
  std::string table;
  for (int code = 1; code <= 254; ++code) {
    // Codes that do not print show a dash, which keeps each code on one line: code 10 written as
    // itself would break its line in two.
    const std::string shown = code > 32 && code < 127 ? std::string(1, char(code)) : "-";
    table += std::to_string(code) + " " + shown + " " + std::to_string(font.width(code)) + "\n";
  }
  return table;
}

bool is_punctuation(int code) {
  return (code >= 33 && code <= 47) || (code >= 58 && code <= 64) || (code >= 91 && code <= 96) ||
         (code >= 123 && code <= 126);
}

bool draws(std::span<const StrokeOp> ops) {
  for (const StrokeOp& op : ops)
    if (op.draw) return true;
  return false;
}

// The hands, the number signs and the blanks have their drawings' widths; a code without a
// drawing has none.
TEST(MyfontImage, WidthOfEveryCode) {
  expect_golden("myfont_widths.txt", width_table(myfont()));
}

TEST(MyfontImage, BlanksAreEmptyAndUnusedCodesALonePenMove) {
  const ChrFont& font = myfont();
  for (const int code : {1, 8, 9, 10, 11, 32, 127, 254})
    EXPECT_TRUE(font.glyph(code).empty()) << code;
  for (int code = 1; code <= 254; ++code) {
    // What is left has no width and is not punctuation, and must hold one move. The blanks above
    // are empty, so a blank of width zero would fail the size check here.
    if (is_punctuation(code) || font.width(code) != 0) continue;
    ASSERT_EQ(font.glyph(code).size(), 1u) << "code " << code;
    EXPECT_FALSE(font.glyph(code)[0].draw) << "code " << code;
  }
}

TEST(MyfontImage, PunctuationAtTextSize) {
  const ChrFont& font = myfont();
  for (int code = 33; code <= 126; ++code) {
    if (!is_punctuation(code)) continue;
    SCOPED_TRACE("code " + std::to_string(code));
    EXPECT_GE(font.width(code), 6);
    EXPECT_LE(font.width(code), 27);
    EXPECT_TRUE(draws(font.glyph(code)));
    const GlyphExtent e = glyph_extent(font.glyph(code));
    EXPECT_GE(e.bottom, -7);
    EXPECT_LE(e.top, 32);
    // Ink stays inside the glyph's own advance, touching its right edge at most, so neighbours
    // cannot overlap.
    EXPECT_GE(e.left, 0);
    EXPECT_LE(e.right, font.width(code));
  }
}

TEST(MyfontImage, AccentedCapitalE) {
  const ChrFont& font = myfont();
  EXPECT_TRUE(draws(font.glyph(144)));
  const GlyphExtent e = glyph_extent(font.glyph(144));
  EXPECT_GE(e.bottom, 0);
  EXPECT_LE(e.right, 20);
}

TEST(MyfontImage, LowerCaseIsTheMirrorOfUpperCase) {
  const ChrFont& font = myfont();
  for (int code = 'A'; code <= 'Z'; ++code) {
    SCOPED_TRACE(std::string(1, char(code)));
    const int width = font.width(code);
    EXPECT_EQ(font.width(code + 32), width);
    const auto& right = font.glyph(code);
    const auto& left = font.glyph(code + 32);
    ASSERT_EQ(left.size(), right.size());
    for (size_t i = 0; i < right.size(); ++i) {
      EXPECT_EQ(left[i].draw, right[i].draw) << "operation " << i;
      // Mirrored about the middle of the advance: with a width of 40, a point at 10 must lie at 30
      // in the other case, while y, the order and the pen state stay the same.
      EXPECT_EQ(left[i].x, width - right[i].x) << "operation " << i;
      EXPECT_EQ(left[i].y, right[i].y) << "operation " << i;
    }
  }
}

}  // namespace
}  // namespace hdy::test
