/*
 * Builds a whole PNG in memory, then writes it in one go. write_png checks the picture's
 * dimensions, scanlines lays the pixels out as RGB rows, zlib packs them and put_chunk frames each
 * part. The file is opened only after packing has succeeded, so a refused image leaves an existing
 * file untouched.
 */
#include "image/png_writer.h"

#include <zlib.h>

#include <cstdio>
#include <memory>

namespace hdy {

namespace {

// Most significant byte first, as PNG wants: 258 becomes 00 00 01 02.
void put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(v >> shift));
}

// The length counts the data alone, but the CRC covers type and data, so `start` is taken after
// the length is written.
void put_chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
  put32(out, uint32_t(data.size()));
  const size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  const uLong crc = crc32(0, out.data() + start, uInt(out.size() - start));
  put32(out, uint32_t(crc));
}

std::vector<uint8_t> scanlines(const RgbImage& image) {
  std::vector<uint8_t> raw;
  raw.reserve(size_t(image.height) * (size_t(image.width) * 3 + 1));
  for (int y = 0; y < image.height; ++y) {
    // Filter type 0 (none) leads each row, hence the + 1 in the reserve: a row of 2 pixels takes 7
    // bytes.
    raw.push_back(0);
    for (int x = 0; x < image.width; ++x) {
      const uint32_t p = image.pixels[size_t(y) * size_t(image.width) + size_t(x)];
      raw.push_back(uint8_t(p >> 16));
      raw.push_back(uint8_t(p >> 8));
      raw.push_back(uint8_t(p));
    }
  }
  return raw;
}

}  // namespace

bool write_png(const std::string& path, const RgbImage& image) {
  if (image.width <= 0 || image.height <= 0 ||
      image.pixels.size() != size_t(image.width) * size_t(image.height))
    return false;
  const std::vector<uint8_t> raw = scanlines(image);
  uLongf packed_size = compressBound(uLong(raw.size()));
  std::vector<uint8_t> packed(packed_size);
  if (compress2(packed.data(), &packed_size, raw.data(), uLong(raw.size()), 6) != Z_OK)
    return false;
  // compress2 has replaced the bound in packed_size with the true length; uncut, IDAT would carry
  // trailing zeros.
  packed.resize(packed_size);

  std::vector<uint8_t> header;
  put32(header, uint32_t(image.width));
  put32(header, uint32_t(image.height));
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8-bit RGB, no interlace
  std::vector<uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  put_chunk(file, "IHDR", header);
  put_chunk(file, "IDAT", packed);
  put_chunk(file, "IEND", {});

  std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(path.c_str(), "wb"), std::fclose);
  return f && std::fwrite(file.data(), 1, file.size(), f.get()) == file.size();
}

}  // namespace hdy
