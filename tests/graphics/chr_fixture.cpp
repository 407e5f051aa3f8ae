#include "chr_fixture.h"

namespace hdy::test {

namespace {
void put16(std::vector<uint8_t>& out, size_t v) {
  out.push_back(uint8_t(v & 0xFF));
  out.push_back(uint8_t(v >> 8 & 0xFF));
}
}  // namespace

std::vector<uint8_t> make_chr(const std::string& name, int first, int count, int top, int bottom,
                              const std::vector<GlyphSpec>& glyphs) {
  std::vector<uint8_t> runs, offsets, widths(size_t(count), 0);
  for (int code = first; code < first + count; ++code) {
    put16(offsets, runs.size());
    for (const GlyphSpec& g : glyphs) {
      if (g.code != code) continue;
      widths[size_t(code - first)] = uint8_t(g.width);
      for (const StrokeOp& op : g.ops) {
        runs.push_back(uint8_t(0x80 | (op.x & 0x7F)));
        runs.push_back(uint8_t((op.draw ? 0x80 : 0) | (op.y & 0x7F)));
      }
    }
    runs.push_back(0);
    runs.push_back(0);
  }
  std::vector<uint8_t> data = {'+'};
  put16(data, size_t(count));
  data.push_back(0);
  data.push_back(uint8_t(first));
  put16(data, 16 + 3 * size_t(count));
  data.insert(data.end(), {0, uint8_t(top), 0, uint8_t(bottom), 0, 0, 0, 0, 0});
  data.insert(data.end(), offsets.begin(), offsets.end());
  data.insert(data.end(), widths.begin(), widths.end());
  data.insert(data.end(), runs.begin(), runs.end());
  std::vector<uint8_t> file = {'P', 'K', 8, 8};
  for (char c : std::string("test font\r\n\x1a")) file.push_back(uint8_t(c));
  put16(file, 128);
  file.insert(file.end(), name.begin(), name.end());
  put16(file, data.size());
  file.insert(file.end(), {1, 0, 1, 0});
  file.resize(128, 0);
  file.insert(file.end(), data.begin(), data.end());
  return file;
}

}  // namespace hdy::test
