#pragma once
// Writes RGB images as PNG files (screenshots, font sheets, golden pictures).
#include <cstdint>
#include <string>
#include <vector>

namespace hdy {

struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;  // 0xRRGGBB, row by row
};

// False when the file cannot be written.
bool write_png(const std::string& path, const RgbImage& image);

}  // namespace hdy
