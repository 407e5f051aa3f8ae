#include "render/graphics/decoded_fonts.h"

#include <algorithm>
#include <array>
#include <vector>

namespace hdy {

namespace {

struct Kept {
  std::vector<uint8_t> image;
  std::shared_ptr<const ChrFont> font;
};

// The built-in fonts and a picture font fit, with room for one more; the oldest goes first.
std::array<Kept, 4> kept;

}  // namespace

std::shared_ptr<const ChrFont> decoded_font(const uint8_t* image, size_t size) {
  const auto same = [&](const Kept& k) {
    return k.font && k.image.size() == size && std::equal(k.image.begin(), k.image.end(), image);
  };
  const auto found = std::find_if(kept.begin(), kept.end(), same);
  if (found != kept.end()) {
    std::rotate(kept.begin(), found, found + 1);
    return kept.front().font;
  }
  std::optional<ChrFont> font = parse_chr(image, size);
  if (!font) return nullptr;
  std::rotate(kept.begin(), kept.end() - 1, kept.end());
  kept.front() = Kept{std::vector<uint8_t>(image, image + size),
                      std::make_shared<const ChrFont>(std::move(*font))};
  return kept.front().font;
}

}  // namespace hdy
