// The checked CHR reader: a good image is decoded whole; damaged ones are refused.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "chr_fixture.h"
#include "render/graphics/chr_font.h"

namespace hdy {
namespace {

using test::make_chr;
using test::make_chr_with_offsets;
using test::shared_run_chr;

// Three characters from 65: a drawn one, one at the extremes a coordinate can hold, -64 and 63,
// and 67 without a drawing. The image is 169 bytes: 128 of file header, 16 of font header, 9 of
// tables and 16 of strokes. The damage cases below index into this layout, so a change here can
// move their targets.
std::vector<uint8_t> good_font() {
  return make_chr("SANS", 65, 3, 40, -7,
                  {{65, 20, {{false, 0, 0}, {true, 10, 40}, {true, 20, 0}}},
                   {66, 12, {{false, -64, 63}, {true, 63, -64}}}});
}

TEST(ChrReader, DecodesHeaderTablesAndStrokes) {
  const auto image = good_font();
  std::string error;
  const auto font = parse_chr(image.data(), image.size(), &error);
  ASSERT_TRUE(font) << error;
  EXPECT_EQ(font->name, "SANS");
  EXPECT_EQ(font->first_char, 65);
  EXPECT_EQ(font->char_count, 3);
  EXPECT_EQ(font->top, 40);
  EXPECT_EQ(font->bottom, -7);
  EXPECT_EQ(font->width(65), 20);
  EXPECT_EQ(font->width(67), 0);
  // 64 lies just below the first character, and 200 further down lies above the last; both must
  // answer as blanks and not index outside the tables.
  EXPECT_EQ(font->width(64), 0);
  ASSERT_EQ(font->glyph(65).size(), 3u);
  EXPECT_TRUE(font->glyph(65)[1].draw);
  EXPECT_EQ(font->glyph(65)[1].y, 40);
  EXPECT_EQ(font->glyph(66)[0].x, -64);
  EXPECT_EQ(font->glyph(66)[1].y, -64);
  EXPECT_TRUE(font->glyph(67).empty());
  EXPECT_TRUE(font->glyph(200).empty());
}

// The size is asserted first so that the loop cannot index past the shorter list. A failed
// assertion leaves this helper but not the test that called it, so the later runs are still
// compared.
void expect_ops(std::span<const StrokeOp> ops, const std::vector<StrokeOp>& expected) {
  ASSERT_EQ(ops.size(), expected.size());
  for (size_t i = 0; i < ops.size(); ++i) {
    EXPECT_EQ(ops[i].draw, expected[i].draw) << "operation " << i;
    EXPECT_EQ(ops[i].x, expected[i].x) << "operation " << i;
    EXPECT_EQ(ops[i].y, expected[i].y) << "operation " << i;
  }
}

// A run may start inside another: at a later pair it is the other's tail, at an odd offset it
// pairs the bytes differently; either way each pair is decoded once.
TEST(ChrReader, RunsStartingInsideOthersAreTheirTails) {
  const std::vector<uint8_t> runs = {0x81, 0x02, 0x83, 0x84, 0x85, 0x86, 0, 0,  // 3 operations
                                     0x87, 0x88, 0,    0,                       // 1 operation
                                     0};  // ends the run that starts at offset 1
  const auto image = make_chr_with_offsets("SANS", {0, 2, 4, 6, 8, 1}, runs);
  std::string error;
  const auto font = parse_chr(image.data(), image.size(), &error);
  ASSERT_TRUE(font) << error;
  expect_ops(font->glyph(0), {{false, 1, 2}, {true, 3, 4}, {true, 5, 6}});
  expect_ops(font->glyph(1), {{true, 3, 4}, {true, 5, 6}});
  expect_ops(font->glyph(2), {{true, 5, 6}});
  EXPECT_TRUE(font->glyph(3).empty());
  expect_ops(font->glyph(4), {{true, 7, 8}});
  // From offset 1 the pairs are 02 83, 84 85, 86 00, 00 87, 88 00 and 00 00. A pair with the flag
  // on its y byte alone gives no operation, so the first and fourth vanish, leaving a line to (4,
  // 5) and moves to (6, 0) and (8, 0).
  expect_ops(font->glyph(5), {{true, 4, 5}, {false, 6, 0}, {false, 8, 0}});
  expect_ops(font->glyph(255), {{false, 1, 2}, {true, 3, 4}, {true, 5, 6}});
  // Three operations from offset 0, one from offset 8 and three from offset 1; the tails at 2 and
  // 4 add none.
  EXPECT_EQ(font->ops.size(), 7u);
}

// The largest font the program reads, all 256 characters on one run: decoded once, so what it
// holds grows with the file, not with the file times the characters.
TEST(ChrReader, OneMebibyteSharedRunIsDecodedOnce) {
  const auto image = shared_run_chr("SANS", 1 << 20, {{false, 0, 0}, {true, 30, 40}});
  std::string error;
  const auto font = parse_chr(image.data(), image.size(), &error);
  ASSERT_TRUE(font) << error;
  const std::span<const StrokeOp> first = font->glyph(0);
  // The pattern takes 4 bytes and fits 261,915 times, and one filler move makes up the size, so
  // the run holds 523,831 operations.
  EXPECT_GT(first.size(), 500'000u);
  for (int code = 1; code < 256; ++code) {
    // The same address, not just equal contents, shows that the characters share one stored run.
    EXPECT_EQ(font->glyph(code).data(), first.data()) << code;
    EXPECT_EQ(font->glyph(code).size(), first.size()) << code;
  }
  EXPECT_EQ(font->ops.size(), first.size());
  // An operation takes two bytes in the file, so this bound allows up to about four bytes for each
  // one decoded. A larger StrokeOp would break it.
  EXPECT_LE(font->ops.size() * sizeof(StrokeOp), 2 * image.size());
}

struct Damage {
  const char* what;
  void (*apply)(std::vector<uint8_t>&);
};

class DamagedChr : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedChr, IsRefused) {
  // A fresh copy for each case, so one damage cannot carry over into the next.
  auto image = good_font();
  GetParam().apply(image);
  std::string error;
  EXPECT_FALSE(parse_chr(image.data(), image.size(), &error));
  EXPECT_FALSE(error.empty());
}

// Each case breaks one thing in an otherwise good image. Byte 129 is the low byte of the character
// count: 0xF0 claims 240 characters, whose header and tables need 736 bytes where the data has 41.
// Cutting 3 bytes takes the end of 67's run and half of the end of 66's.
INSTANTIATE_TEST_SUITE_P(Cases, DamagedChr,
                         ::testing::Values(Damage{"wrong signature",
                                                  [](std::vector<uint8_t>& f) { f[0] = 'X'; }},
                                           Damage{"no font header mark",
                                                  [](std::vector<uint8_t>& f) { f[128] = '-'; }},
                                           Damage{"header size past the end",
                                                  [](std::vector<uint8_t>& f) { f[17] = 0xFF; }},
                                           Damage{"character count past the end",
                                                  [](std::vector<uint8_t>& f) { f[129] = 0xF0; }},
                                           Damage{"character count zero",
                                                  [](std::vector<uint8_t>& f) { f[129] = 0; }},
                                           Damage{"stroke offset past the end",
                                                  [](std::vector<uint8_t>& f) { f[133] = 0xFF; }},
                                           Damage{"glyph offset past the end",
                                                  [](std::vector<uint8_t>& f) {
                                                    // The first glyph's offset becomes 0x7FFF, or
                                                    // 32,767, with 16 bytes of strokes to point into.
                                                    f[144] = 0xFF, f[145] = 0x7F;
                                                  }},
                                           Damage{
                                               "truncated stroke run",
                                               [](std::vector<uint8_t>&
                                                      f) { f.resize(f.size() - 3); }},
                                           Damage{"cut inside the header",
                                                  [](std::vector<uint8_t>& f) { f.resize(60); }},
                                           Damage{"no end of description",
                                                  [](std::vector<uint8_t>& f) {
                                                    // Every 0x1A goes, not just the mark, so that no
                                                    // other byte of that value can be taken for it.
                                                    for (auto& b : f)
                                                      if (b == 0x1A) b = 'x';
                                                  }},
                                           Damage{"empty",
                                                  [](std::vector<uint8_t>& f) { f.clear(); }}),
                         [](const auto& param_info) {
                           // Test names may not contain spaces, so "wrong signature" becomes
                           // "wrong_signature".
                           std::string name = param_info.param.what;
                           for (char& c : name)
                             if (c == ' ') c = '_';
                           return name;
                         });

}  // namespace
}  // namespace hdy
