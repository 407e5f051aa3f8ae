#pragma once
// The CHR stroked-font format, byte by byte, as the reader (chr_font.cpp) and the font compiler's
// writer both see it. All 16-bit fields are little-endian.
//
// File header: the signature, description text, the end mark, then fields counted from the
// mark; the writer pads the header with zeros to `file_header_size`.
// Font header, at the file header's size: the font mark, then fields counted from it.
// Then one 16-bit stroke offset per character (from the stroke data), one width byte per
// character, and the stroke data: two bytes per operation, each a 7-bit two's-complement
// coordinate (x, then y upwards) under an operation bit.
#include <cstddef>
#include <cstdint>

namespace hdy::chr {

inline constexpr uint8_t signature[] = {'P', 'K', 8, 8};
inline constexpr uint8_t header_end_mark = 0x1A;
// From the end mark: the file header's size, the font's four-letter name, the font data's size
// (font header, tables and strokes), the format's version bytes.
inline constexpr size_t header_size_at = 1, name_at = 3, data_size_at = 7, version_at = 9;
inline constexpr size_t name_size = 4;
inline constexpr uint8_t version[] = {1, 0, 1, 0};
inline constexpr size_t header_fields_size = version_at + sizeof version;
inline constexpr size_t file_header_size = 128;

inline constexpr uint8_t font_header_mark = '+';
// From the font mark: character count (16 bits), first character, offset of the stroke data from
// the font mark (16 bits), then the top of capitals, baseline and bottom of descenders (signed).
inline constexpr size_t char_count_at = 1, first_char_at = 4, strokes_offset_at = 5;
inline constexpr size_t top_at = 8, baseline_at = 9, bottom_at = 10;
inline constexpr size_t font_header_size = 16;
// The tables: a 16-bit stroke offset and a width byte for each character.
inline constexpr size_t table_bytes_per_char = 3;

// Each byte of an operation carries a bit on top: (1, 0) moves the pen, (1, 1) draws a line,
// (0, 0) ends the character's run; (0, 1) draws nothing.
inline constexpr uint8_t op_bit = 0x80, coordinate_bits = 0x7F;
inline constexpr uint8_t run_end[] = {0, 0};

constexpr uint8_t encode_coordinate(int value, bool op) {
  return uint8_t((unsigned(value) & coordinate_bits) | (op ? op_bit : 0u));
}
constexpr int decode_coordinate(uint8_t byte) {
  const int v = byte & coordinate_bits;
  return v >= 64 ? v - 128 : v;
}

}  // namespace hdy::chr
