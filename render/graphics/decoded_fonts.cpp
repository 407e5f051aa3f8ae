#include "render/graphics/decoded_fonts.h"

#include <algorithm>
#include <array>
#include <vector>

namespace hdy {

namespace {

struct Kept {
  bool used = false;
  std::vector<uint8_t> image;
  std::shared_ptr<const ChrFont> font;  // nothing: the image was refused
};

// The built-in fonts and a picture font fit, with room for one more; the oldest goes first.
// A refused image is kept too: the same bytes are refused again.
std::array<Kept, 4> kept;

Kept* find_kept(const uint8_t* image, size_t size) {
  const auto same = [&](const Kept& k) {
    return k.used && k.image.size() == size && std::equal(k.image.begin(), k.image.end(), image);
  };
  const auto found = std::find_if(kept.begin(), kept.end(), same);
  return found == kept.end() ? nullptr : &*found;
}

}  // namespace

std::shared_ptr<const ChrFont> decoded_font(const uint8_t* image, size_t size) {
  Kept* const found = find_kept(image, size);
  if (found) {
    std::rotate(kept.begin(), found, found + 1);
    return kept.front().font;
  }
  std::optional<ChrFont> font = parse_chr(image, size);
  std::rotate(kept.begin(), kept.end() - 1, kept.end());
  kept.front() = Kept{true, std::vector<uint8_t>(image, image + size),
                      font ? std::make_shared<const ChrFont>(std::move(*font)) : nullptr};
  return kept.front().font;
}

void forget_decoded_font(const uint8_t* image, size_t size) {
  Kept* const found = find_kept(image, size);
  if (!found) return;
  std::rotate(found, found + 1, kept.end());  // its slot is the next one taken
  kept.back() = Kept{};
}

}  // namespace hdy
