#include "tools/fontc/chr_writer.h"

#include <stdexcept>
#include <string>

namespace hdy::fontc {

namespace {

void put16(std::vector<uint8_t>& out, size_t value) {
  if (value > 0xFFFF) throw std::length_error("a CHR field exceeds 16 bits");
  out.push_back(uint8_t(value & 0xFF));
  out.push_back(uint8_t(value >> 8));
}

// A coordinate as 7-bit two's complement, with the operation bit on top.
uint8_t coordinate(int value, bool flag) {
  return uint8_t((unsigned(value) & 0x7Fu) | (flag ? 0x80u : 0u));
}

size_t run_bytes(const std::vector<GlyphOp>& run) {
  return 2 * (run.size() + 1);
}

size_t strokes_offset(const CompiledFont& font) {
  return chr_font_header_size + 3 * font.glyphs.size();
}

void file_header(std::vector<uint8_t>& out, const CompiledFont& font) {
  out = {'P', 'K', 8, 8};
  for (const std::string& line : font.descriptions) {
    out.insert(out.end(), line.begin(), line.end());
    out.insert(out.end(), {'\r', '\n'});
  }
  out.push_back(0x1A);
  put16(out, chr_file_header_size);
  for (size_t i = 0; i < 4; ++i) out.push_back(uint8_t(i < font.name.size() ? font.name[i] : ' '));
  put16(out, font_data_size(font));
  out.insert(out.end(), {1, 0, 1, 0});
  if (out.size() > chr_file_header_size) throw std::length_error("description lines too long");
  out.resize(chr_file_header_size, 0);
}

void font_header(std::vector<uint8_t>& out, const CompiledFont& font) {
  out.push_back('+');
  put16(out, font.glyphs.size());
  out.push_back(0);
  out.push_back(uint8_t(font.first_char));
  put16(out, strokes_offset(font));
  out.push_back(0);
  for (const int metric : {font.top, font.baseline, font.bottom})
    out.push_back(uint8_t(metric & 0xFF));
  out.insert(out.end(), 5, 0);
}

void tables(std::vector<uint8_t>& out, const CompiledFont& font) {
  std::vector<size_t> run_at;
  size_t at = 0;
  for (const auto& run : font.runs) {
    run_at.push_back(at);
    at += run_bytes(run);
  }
  for (const CompiledGlyph& g : font.glyphs) put16(out, run_at.at(g.run));
  for (const CompiledGlyph& g : font.glyphs) out.push_back(uint8_t(g.width));
}

void strokes(std::vector<uint8_t>& out, const CompiledFont& font) {
  for (const auto& run : font.runs) {
    for (const GlyphOp& op : run) {
      out.push_back(coordinate(op.x, true));
      out.push_back(coordinate(op.y, op.draw));
    }
    out.insert(out.end(), {0, 0});
  }
}

}  // namespace

size_t font_data_size(const CompiledFont& font) {
  size_t size = strokes_offset(font);
  for (const auto& run : font.runs) size += run_bytes(run);
  return size;
}

std::vector<uint8_t> write_chr(const CompiledFont& font) {
  std::vector<uint8_t> out;
  file_header(out, font);
  font_header(out, font);
  tables(out, font);
  strokes(out, font);
  return out;
}

}  // namespace hdy::fontc
