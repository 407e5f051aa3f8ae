#pragma once
// Screenshots: handory-001.png, handory-002.png ... in a folder, never replacing a file.
#include <string>

#include "image/png_writer.h"

namespace hdy {

// "handory-001.png" for 1; numbers past 999 take more digits.
std::string screenshot_name(int number);
// Writes `image` under the first such name that no file in `folder` has yet and returns the
// path written, or an empty string when no file could be written.
std::string save_screenshot(const RgbImage& image, const std::string& folder = ".");

}  // namespace hdy
