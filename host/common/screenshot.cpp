#include "host/common/screenshot.h"

#include <cerrno>
#include <cstdio>

namespace hdy {

namespace {

constexpr int last_number = 99999;

enum class Claim { taken, exists, failed };

// Creates the file only if no file of that name exists ("x": exclusive), so a name is claimed
// once even when two screenshots race for it.
Claim claim(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "wbx");
  if (!f) return errno == EEXIST ? Claim::exists : Claim::failed;
  std::fclose(f);
  return Claim::taken;
}

std::string claim_next(const std::string& folder) {
  for (int n = 1; n <= last_number; ++n) {
    const std::string path = folder + "/" + screenshot_name(n);
    const Claim result = claim(path);
    if (result == Claim::taken) return path;
    if (result == Claim::failed) return {};
  }
  return {};
}

}  // namespace

std::string screenshot_name(int number) {
  char name[32];
  std::snprintf(name, sizeof name, "handory-%03d.png", number);
  return name;
}

std::string save_screenshot(const RgbImage& image, const std::string& folder) {
  const std::string path = claim_next(folder);
  if (path.empty()) return {};
  if (write_png(path, image)) return path;
  std::remove(path.c_str());
  return {};
}

}  // namespace hdy
