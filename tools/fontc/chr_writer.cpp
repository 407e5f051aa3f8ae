/*
 * Builds the CHR image by appending its sections in file order to one byte vector. The sizes and
 * offsets in the headers are computed from the font before the strokes exist, so the size helpers
 * must agree byte for byte with what the table and stroke writers append. Runs are written in the
 * order of font.runs, which is also the order the offset table assumes.
 */
#include "tools/fontc/chr_writer.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string>

namespace hdy::fontc {

namespace {

// Stores the low byte first: 0x1234 becomes 34 12. Both bytes must already exist in the vector,
// since at() throws otherwise.
void set16(std::vector<uint8_t>& out, size_t at, size_t value) {
  if (value > 0xFFFF) throw std::length_error("a CHR field exceeds 16 bits");
  out.at(at) = uint8_t(value & 0xFF);
  out.at(at + 1) = uint8_t(value >> 8);
}

void put16(std::vector<uint8_t>& out, size_t value) {
  out.resize(out.size() + 2);
  set16(out, out.size() - 2, value);
}

size_t run_bytes(const std::vector<GlyphOp>& run) {
  return 2 * run.size() + sizeof chr::run_end;
}

// Must match what tables() appends for each glyph: two offset bytes and one width byte.
size_t strokes_offset(const CompiledFont& font) {
  return chr::font_header_size + chr::table_bytes_per_char * font.glyphs.size();
}

void file_header(std::vector<uint8_t>& out, const CompiledFont& font) {
  out.assign(std::begin(chr::signature), std::end(chr::signature));
  for (const std::string& line : font.descriptions) {
    out.insert(out.end(), line.begin(), line.end());
    out.insert(out.end(), {'\r', '\n'});
  }
  // The fixed fields follow the descriptions directly, so their positions are relative to this
  // mark and move with the text length.
  const size_t mark = out.size();
  // Checked before the resize below, which would otherwise cut off text that is too long.
  if (mark + chr::header_fields_size > chr::file_header_size)
    throw std::length_error("description lines too long");
  out.resize(chr::file_header_size, 0);
  out[mark] = chr::header_end_mark;
  set16(out, mark + chr::header_size_at, chr::file_header_size);
  // A short name is padded with spaces and a long one is cut at name_size.
  for (size_t i = 0; i < chr::name_size; ++i)
    out[mark + chr::name_at + i] = uint8_t(i < font.name.size() ? font.name[i] : ' ');
  set16(out, mark + chr::data_size_at, font_data_size(font));
  std::copy(std::begin(chr::version), std::end(chr::version),
            out.begin() + ptrdiff_t(mark + chr::version_at));
}

void font_header(std::vector<uint8_t>& out, const CompiledFont& font) {
  const size_t base = out.size();
  out.resize(base + chr::font_header_size, 0);
  out[base] = chr::font_header_mark;
  set16(out, base + chr::char_count_at, font.glyphs.size());
  out[base + chr::first_char_at] = uint8_t(font.first_char);
  set16(out, base + chr::strokes_offset_at, strokes_offset(font));
  // Keeps the low byte, so a negative value is stored in two's complement: -7 becomes 249.
  out[base + chr::top_at] = uint8_t(font.top & 0xFF);
  out[base + chr::baseline_at] = uint8_t(font.baseline & 0xFF);
  out[base + chr::bottom_at] = uint8_t(font.bottom & 0xFF);
}

void tables(std::vector<uint8_t>& out, const CompiledFont& font) {
  std::vector<size_t> run_at;
  size_t at = 0;
  for (const auto& run : font.runs) {
    run_at.push_back(at);
    at += run_bytes(run);
  }
  // Offsets count from the first stroke byte, and glyphs sharing a run get the same one. The
  // widths need a second loop because they follow the whole offset table.
  for (const CompiledGlyph& g : font.glyphs) put16(out, run_at.at(g.run));
  for (const CompiledGlyph& g : font.glyphs) out.push_back(uint8_t(g.width));
}

void strokes(std::vector<uint8_t>& out, const CompiledFont& font) {
  for (const auto& run : font.runs) {
    for (const GlyphOp& op : run) {
      // The flag of the x byte is always set; the one in the y byte tells a line from a move.
      out.push_back(chr::encode_coordinate(op.x, true));
      out.push_back(chr::encode_coordinate(op.y, op.draw));
    }
    out.insert(out.end(), std::begin(chr::run_end), std::end(chr::run_end));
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
