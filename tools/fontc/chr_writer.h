#pragma once
// Writes a CompiledFont as a CHR image: the 128-byte file header, the 16-byte font header, the
// offset and width tables and the stroke runs, each ended by an end operation.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "render/graphics/chr_format.h"
#include "tools/fontc/compiled_font.h"

namespace hdy::fontc {

// What the file header leaves for description lines (with their CR LF) once its fixed fields
// are in.
constexpr size_t max_description_bytes =
    chr::file_header_size - sizeof chr::signature - chr::header_fields_size;
constexpr size_t max_font_data_bytes = 0xFFFF;

// The bytes after the file header: font header, tables and strokes.
size_t font_data_size(const CompiledFont& font);

// Throws std::length_error when the font does not fit the format's 16-bit fields.
std::vector<uint8_t> write_chr(const CompiledFont& font);

}  // namespace hdy::fontc
