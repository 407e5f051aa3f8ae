// Compiling sources and reading the image back with the machine's CHR reader: every statement
// gives the strokes and widths it should, and the header fields agree with what follows them.
#include <gtest/gtest.h>

#include <map>

#include "render/graphics/chr_font.h"
#include "tools/fontc/fontc.h"

namespace hdy::test {
namespace {

using fontc::SourceText;

// The expected strokes below are worked out from this text, so a change here needs its counterpart
// there. The description's length fixes where the header fields stand, and 'E' must stay undefined
// because BlanksAndUnusedCodes reads it as an unused code.
const char* const sample = R"(font TEST
description round trip
range 32 96
metrics 10 0 -3
part bar
  path 0,0 4,0
part two-bars  # a part made of parts
  use bar
  use bar at 0,2
blank ' ' width 5
glyph 'A' width 10
  path 1,0 5,10 9,0
  path 3,4 7,4
glyph 'B' width 12
  use bar at 2,3
  use bar rotate 90 at 1,0
  use bar scale 1/2
  use bar flip at 10,0
glyph 'C' width 9
  use 'A' scale 1/2,1
glyph 'F' width 14
  dash 0,0 13,0
  dash 0,5 0,9 4,9
glyph 'G' width 6
  use two-bars rotate 180 at 5,5
mirror 'a' of 'A'
same 'D' as 'A' width 11
same 'd' as 'D'
)";

struct Op {
  bool draw;
  int x, y;
};
// Short names for the tables of strokes: M moves the pen to the point, L draws a line to it.
constexpr bool M = false, L = true;

struct Compiled {
  std::vector<uint8_t> image;
  ChrFont font;
};

// Compiles, then decodes the image with the machine's own reader. If the reader refuses it, the
// failure is recorded and the font is left as default-constructed, so the caller still runs on.
Compiled compile(const std::vector<SourceText>& sources, const fontc::FileReader& read) {
  Compiled c;
  c.image = fontc::compile_sources(sources, {}, read).image;
  std::string error;
  const auto font = parse_chr(c.image.data(), c.image.size(), &error);
  if (!font)
    ADD_FAILURE() << "the reader refuses the image: " << error;
  else
    c.font = *font;
  return c;
}

// Compiled once, on the first call, and shared by the tests that read it.
const Compiled& sample_font() {
  static const Compiled c = compile({{"sample.hfs", sample}}, fontc::read_text_file);
  return c;
}

void expect_ops(int code, const std::vector<Op>& expected) {
  SCOPED_TRACE("code " + std::to_string(code));
  const auto& ops = sample_font().font.glyph(code);
  // Must stop here on a difference: the loop indexes expected by the size of ops.
  ASSERT_EQ(ops.size(), expected.size());
  for (size_t i = 0; i < ops.size(); ++i) {
    EXPECT_EQ(ops[i].draw, expected[i].draw) << "operation " << i;
    EXPECT_EQ(ops[i].x, expected[i].x) << "operation " << i;
    EXPECT_EQ(ops[i].y, expected[i].y) << "operation " << i;
  }
}

TEST(FontcRoundTrip, HeaderAndTables) {
  const Compiled& c = sample_font();
  EXPECT_EQ(c.font.name, "TEST");
  EXPECT_EQ(c.font.first_char, 32);
  EXPECT_EQ(c.font.char_count, 96);
  EXPECT_EQ(c.font.top, 10);
  EXPECT_EQ(c.font.baseline, 0);
  EXPECT_EQ(c.font.bottom, -3);
  // 18 bytes: 4 of signature, 10 of description, 2 of line end, then 0x1A and the low byte of the
  // header size, 0x80 for 128.
  const std::string header(c.image.begin(), c.image.begin() + 18);
  EXPECT_EQ(header, "PK\x08\x08round trip\r\n\x1A\x80");
  // With this description 0x1A stands at 16, the header size at 17 and 18 and the name at 19 to
  // 22, so the data size is at 23, low byte first.
  const size_t data_size = size_t(c.image[23] | c.image[24] << 8);  // after 0x1A, size and name
  EXPECT_EQ(data_size, c.image.size() - 128);
  // Counted from byte 128: 16 bytes of font header, then two bytes of offset and one of width for
  // each of 96 characters, 304 in all.
  const size_t strokes_at = size_t(c.image[128 + 5] | c.image[128 + 6] << 8);
  EXPECT_EQ(strokes_at, 16u + 3 * 96);
}

TEST(FontcRoundTrip, PathsAndTransforms) {
  // Each path starts with its own move. Transforms act before the shift: in 'B' the bar's end 4,0
  // turned by 90 becomes 0,4 and lands on 1,4; flipped it becomes -4,0 and lands on 6,0.
  expect_ops('A', {{M, 1, 0}, {L, 5, 10}, {L, 9, 0}, {M, 3, 4}, {L, 7, 4}});
  expect_ops(
      'B',
      {{M, 2, 3}, {L, 6, 3}, {M, 1, 0}, {L, 1, 4}, {M, 0, 0}, {L, 2, 0}, {M, 10, 0}, {L, 6, 0}});
  // Halves round away from zero.
  expect_ops('C', {{M, 1, 0}, {L, 3, 10}, {L, 5, 0}, {M, 2, 4}, {L, 4, 4}});
  expect_ops('G', {{M, 5, 5}, {L, 1, 5}, {M, 5, 3}, {L, 1, 3}});
}

TEST(FontcRoundTrip, DashesFitTheirPolyline) {
  // Dashes of 3 with gaps of 2 fill the length exactly and end on a dash: 3+2+3+2+3 = 13. The
  // second polyline is 8 long, 3+2+3, and its gap runs round the corner, from 0,8 through 0,9 to
  // 1,9.
  expect_ops('F', {{M, 0, 0},
                   {L, 3, 0},
                   {M, 5, 0},
                   {L, 8, 0},
                   {M, 10, 0},
                   {L, 13, 0},
                   {M, 0, 5},
                   {L, 0, 8},
                   {M, 1, 9},
                   {L, 4, 9}});
}

TEST(FontcRoundTrip, MirrorReflectsWithinTheWidth) {
  // Each x becomes width - x, so with width 10 the 1 turns into 9; y and the order of the strokes
  // stay.
  expect_ops('a', {{M, 9, 0}, {L, 5, 10}, {L, 1, 0}, {M, 7, 4}, {L, 3, 4}});
  EXPECT_EQ(sample_font().font.width('a'), 10);
}

TEST(FontcRoundTrip, SameSharesOneRun) {
  const Compiled& c = sample_font();
  const auto offset = [&](int code) {
    // The offset table follows the 16-byte font header, two bytes a character from code 32: 'D',
    // code 68, is at 128 + 16 + 72 = 216.
    const size_t at = 128 + 16 + 2 * size_t(code - 32);
    return c.image[at] | c.image[at + 1] << 8;
  };
  EXPECT_EQ(offset('D'), offset('A'));
  EXPECT_EQ(offset('d'), offset('A'));
  EXPECT_EQ(c.font.width('D'), 11);
  // 'd' copies 'D' along with its changed width, 11, not the 10 of 'A' whose strokes both share.
  EXPECT_EQ(c.font.width('d'), 11);
}

TEST(FontcRoundTrip, BlanksAndUnusedCodes) {
  const Compiled& c = sample_font();
  EXPECT_TRUE(c.font.glyph(' ').empty());
  EXPECT_EQ(c.font.width(' '), 5);
  // An unused code reads back as a single move to the origin with width 0, unlike a blank, which
  // has no operations and keeps its width.
  expect_ops('E', {{M, 0, 0}});
  EXPECT_EQ(c.font.width('E'), 0);
}

TEST(FontcRoundTrip, ImportedGlyphsAndParts) {
  const std::map<std::string, std::string> files = {
      {"fonts/hands.hfs", "part finger\n  path 0,0 0,3\nglyph 'A' width 4\n  path 1,1 2,2\n"}};
  // Knows the file only as fonts/hands.hfs while the source imports hands.hfs, so the import
  // succeeds only if the path is taken relative to the importing file.
  const fontc::FileReader read = [&](const std::string& path) -> std::optional<std::string> {
    const auto it = files.find(path);
    if (it == files.end()) return std::nullopt;
    return it->second;
  };
  const Compiled c =
      compile({{"fonts/pictures.hfs",
                "font PICT\nrange 65 1\nmetrics 4 0 0\nimport hands hands.hfs\nglyph 'A' width 9\n"
                "  use finger from hands at 5,0\n  use 'A' from hands flip\n"}},
              read);
  const auto& ops = c.font.glyph('A');
  ASSERT_EQ(ops.size(), 4u);
  EXPECT_EQ(ops[1].x, 5);
  EXPECT_EQ(ops[1].y, 3);
  // Flip in a use statement negates x about the origin, so 2,2 becomes -2,2; unlike mirror it
  // takes no account of the width.
  EXPECT_EQ(ops[3].x, -2);
}

TEST(FontcRoundTrip, MissingCharactersAllowedWhileDrawing) {
  const std::vector<SourceText> sources = {
      {"t.hfs", "font TEST\nrange 65 58\nmetrics 4 0 0\nmirror 'a' of 'A'\n"}};
  EXPECT_THROW(fontc::compile_sources(sources, {}), fontc::SourceError);
  // The option turns the error that the same source just raised into a warning, still with its
  // file and line.
  const auto result = fontc::compile_sources(sources, {true});
  ASSERT_EQ(result.warnings.size(), 1u);
  EXPECT_EQ(result.warnings[0].rfind("t.hfs:4: warning:", 0), 0u) << result.warnings[0];
}

}  // namespace
}  // namespace hdy::test
