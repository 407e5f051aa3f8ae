// The default set LS1D as the build made it: 50 well-formed records in alphabetical order, each
// with its picture in LS1S.CHR, and every sign page fitting its screen on each adapter. The pages
// are also written as PNG pictures to build/dictionary-pages/ for looking at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "config/config.h"
#include "config/config_record.h"
#include "dict_fixture.h"
#include "dictionary/dict_state.h"
#include "dictionary/dictionary.h"
#include "dictionary/sign_page.h"
#include "image/png_writer.h"
#include "render/graphics/chr_font.h"
#include "render/graphics/graphics.h"
#include "tests/support/program_start.h"

namespace hdy {
namespace {

namespace fs = std::filesystem;

const fs::path data_dir = fs::path(HANDORY_BINARY_DIR) / "data";

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// A text field: its characters up to the zero byte, which must lie inside the field.
std::string field_text(const std::string& record, size_t offset, size_t size) {
  const size_t zero = record.find('\0', offset);
  EXPECT_LT(zero, offset + size) << "unterminated at " << offset;
  return record.substr(offset, std::min(zero, offset + size) - offset);
}

bool printable(const std::string& text) {
  for (const char c : text)
    if (c < ' ' || c > '~') return false;
  return true;
}

class DefaultSet : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dct = read_file(data_dir / "LS1D.DCT");
    chr = read_file(data_dir / "LS1S.CHR");
  }
  static std::string record(int k) { return dct.substr(size_t(k) * 176, 176); }
  static inline std::string dct, chr;
};

TEST_F(DefaultSet, HoldsFiftyWellFormedRecordsInAlphabeticalOrder) {
  ASSERT_EQ(dct.size(), 50u * 176);
  std::string previous;
  for (int k = 0; k < 50; ++k) {
    const std::string r = record(k);
    const std::string word = field_text(r, 2, 12);
    SCOPED_TRACE(word);
    EXPECT_EQ(r[1], 0);
    EXPECT_FALSE(word.empty());
    EXPECT_LE(word.size(), 11u);
    for (const char c : word) EXPECT_TRUE(std::isupper(static_cast<unsigned char>(c)) || c == ' ');
    EXPECT_LT(previous, word);
    for (const size_t at : {size_t(14), size_t(95)}) {
      const std::string line = field_text(r, at, 81);
      EXPECT_GE(line.size(), 20u);
      EXPECT_LE(line.size(), 79u);  // from x 1, 79 cells of 8 pixels stay on a 640-pixel screen
      EXPECT_TRUE(printable(line));
    }
    previous = word;
  }
}

TEST_F(DefaultSet, EveryWordHasAPictureOfItsOwn) {
  std::string error;
  const auto font = parse_chr(reinterpret_cast<const uint8_t*>(chr.data()), chr.size(), &error);
  ASSERT_TRUE(font) << error;
  std::vector<int> glyphs;
  for (int k = 0; k < 50; ++k) {
    const int glyph = static_cast<unsigned char>(record(k)[0]);
    SCOPED_TRACE(record(k).c_str() + 2);
    EXPECT_TRUE(font->has(glyph));
    size_t lines = 0;
    for (const StrokeOp& op : font->glyph(glyph)) lines += op.draw;
    EXPECT_GE(lines, 20u);
    EXPECT_EQ(std::count(glyphs.begin(), glyphs.end(), glyph), 0);
    glyphs.push_back(glyph);
  }
}

// The whole program with the default set: the grid of its 50 words, and a hot key's page.
TEST_F(DefaultSet, FillsTheGridAndShowsAPageInTheProgram) {
  TempWorkDir dir;
  dir.write("HDY.CFG", test::config_file(Adapter::vga));
  dir.write("LS1D.DCT", dct);
  dir.write("LS1S.CHR", chr);
  ScriptedHost host(Adapter::vga);
  host.type("D").snap("grid").type("t").snap("page").type("x").snap("back").key(bios::esc).type(
      "E");
  ASSERT_EQ(run_handory(host), 0);
  const TextScreen& grid = host.snapshot("grid").text;
  for (int k = 0; k < 50; ++k)
    EXPECT_EQ(test::trimmed(screen_text(grid, 2 + 16 * (k % 5), 4 + k / 5, 12)),
              record(k).c_str() + 2);
  EXPECT_TRUE(host.snapshot("page").graphics);
  int first_t = 0;
  while (record(first_t)[2] != 'T') ++first_t;
  EXPECT_EQ(test::highlighted_cell(host.snapshot("back").text), first_t);
}

// Every page on each adapter at its preset hand size: the picture inside the screen and above
// the word's line.
struct Screen {
  const char* name;
  Adapter adapter;
  int word_y;
};

class DefaultSetPages : public DefaultSet, public ::testing::WithParamInterface<Screen> {
 protected:
  void SetUp() override {
    test::start_machine(host);
    dir.write("LS1S.CHR", chr);
    dir.write("HDY.CFG", test::config_file(GetParam().adapter));
    ConfigRecord bytes{};
    std::memcpy(bytes.data(), read_file(dir.path() / "HDY.CFG").data(), bytes.size());
    config = config_from_record(bytes);
  }
  // Shows every page of `set` and returns what each showed.
  std::vector<Display> pages(const std::string& set) {
    dir.write("LS1D.DCT", set);
    dict_load();
    for (int k = 0; k < dict_state.dict_count; ++k)
      host.snap("page " + std::to_string(k)).type("x");
    std::vector<Display> shown;
    for (int k = 0; k < dict_state.dict_count; ++k) {
      show_dict_sign(k);
      shown.push_back(host.snapshot("page " + std::to_string(k)));
    }
    return shown;
  }
  TempWorkDir dir;
  ScriptedHost host{Adapter::vga};
};

RgbImage picture_of(const GraphicsScreen& g) {
  RgbImage image{g.width, g.height, {}};
  for (const uint8_t index : g.pixels) image.pixels.push_back(g.palette[index & 15]);
  return image;
}

// Ten pages a sheet, two across, each at half width (and half height unless the screen is
// CGA's 200 rows); a pixel of the sheet shows ink when any pixel it covers does.
RgbImage sheet_of(const std::vector<Display>& pages, size_t first) {
  const GraphicsScreen& g0 = pages[first].gfx;
  const int fy = g0.height > 200 ? 2 : 1, w = g0.width / 2, h = g0.height / fy;
  RgbImage sheet{2 * w + 2, 5 * h + 8, {}};
  sheet.pixels.assign(size_t(sheet.width * sheet.height), 0x404040);
  for (size_t n = 0; n < 10 && first + n < pages.size(); ++n) {
    const GraphicsScreen& g = pages[first + n].gfx;
    const int ox = int(n % 2) * (w + 2), oy = int(n / 2) * (h + 2);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        uint8_t index = 0;
        for (int dy = 0; dy < fy; ++dy)
          for (int dx = 0; dx < 2; ++dx)
            index = std::max(index, g.pixels[size_t((fy * y + dy) * g.width + 2 * x + dx)]);
        sheet.pixels[size_t((oy + y) * sheet.width + ox + x)] = g.palette[index & 15];
      }
  }
  return sheet;
}

TEST_P(DefaultSetPages, PicturesFitAboveTheWordsLine) {
  std::string pictures_only;
  for (int k = 0; k < 50; ++k)
    pictures_only += test::dict_record(static_cast<unsigned char>(record(k)[0]), "");
  const std::vector<Display> shown = pages(pictures_only);
  ASSERT_EQ(shown.size(), 50u);
  for (int k = 0; k < 50; ++k) {
    const GraphicsScreen& g = shown[size_t(k)].gfx;
    const InkBox box = ink(g);
    SCOPED_TRACE(record(k).c_str() + 2);
    EXPECT_GT(box.count, 0);
    EXPECT_GT(box.left, 0);
    EXPECT_LT(box.right, g.width - 1);
    EXPECT_GT(box.top, 0);
    EXPECT_LT(box.bottom, GetParam().word_y - 8);
  }
}

TEST_P(DefaultSetPages, ShowTheirTextsAndAreWrittenAsPictures) {
  const fs::path out = fs::path(HANDORY_BINARY_DIR) / "dictionary-pages";
  fs::create_directories(out);
  const std::vector<Display> shown = pages(dct);
  ASSERT_EQ(shown.size(), 50u);
  for (int k = 0; k < 50; ++k) {
    char name[64];
    std::snprintf(name, sizeof name, "%s-%02d-%s.png", GetParam().name, k, record(k).c_str() + 2);
    for (char* c = name; *c; ++c)
      if (*c == ' ') *c = '_';
    const GraphicsScreen& g = shown[size_t(k)].gfx;
    EXPECT_GT(test::ink_in(g, 10, GetParam().word_y - 7, 100, GetParam().word_y).count, 0) << name;
    EXPECT_TRUE(write_png((out / name).string(), picture_of(g))) << name;
  }
  for (size_t first = 0; first < shown.size(); first += 10) {
    const std::string name =
        std::string(GetParam().name) + "-sheet-" + std::to_string(first / 10 + 1) + ".png";
    EXPECT_TRUE(write_png((out / name).string(), sheet_of(shown, first)));
  }
}

INSTANTIATE_TEST_SUITE_P(Adapters, DefaultSetPages,
                         ::testing::Values(Screen{"cga", Adapter::cga, 170},
                                           Screen{"ega", Adapter::ega, 310},
                                           Screen{"vga", Adapter::vga, 435}),
                         test::CaseName());

}  // namespace
}  // namespace hdy
