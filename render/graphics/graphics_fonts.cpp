// Font registration, installation and the library's messages.
#include <cstring>
#include <memory>
#include <vector>

#include "machine/machine.h"
#include "render/graphics/decoded_fonts.h"
#include "render/graphics/graphics.h"
#include "render/graphics/graphics_state.h"

namespace hdy {

const BgiDriver CGA_driver{CGA};
const BgiDriver EGAVGA_driver{EGA};

namespace {

GraphicsState state;

// The slot a stroked font's four-letter name selects.
int slot_for_name(const std::string& name) {
  static const char* const names[] = {"TRIP", "LITT", "SANS", "GOTH"};
  for (int i = 0; i < 4; ++i)
    if (name == names[i]) return i + 1;
  return -1;
}

// A font larger than the format can address is not a font; reading stops there.
constexpr size_t largest_font_file = size_t(1) << 20;

void load_installed(FontSlot& slot) {
  slot.tried = true;
  const auto file = machine_storage().read_file(slot.file, 0, largest_font_file);
  if (!file) {
    state.result = grFileNotFound;
    return;
  }
  slot.font = decoded_font(file->bytes.data(), file->bytes.size());
  if (!slot.font) state.result = grInvalidFont;
}

// Installing a font again whose file was missing or damaged reads the file again at its next
// selection, so a mended file is taken; a font read whole is kept.
int reinstalled(FontSlot& slot, int number) {
  if (!slot.font) slot.tried = false;
  return number;
}

}  // namespace

GraphicsState& graphics_state() {
  return state;
}

void graphics_reset() {
  state = GraphicsState{};
}

const ChrFont* graphics_font(int slot) {
  if (slot <= 0 || slot >= font_slots) return nullptr;
  FontSlot& s = state.fonts[size_t(slot)];
  if (!s.font && !s.file.empty() && !s.tried) load_installed(s);
  if (!s.font) {
    if (state.result == grOk) state.result = s.file.empty() ? grFileNotFound : grInvalidFont;
    return nullptr;
  }
  return s.font.get();
}

int registerfarbgifont(const uint8_t* image, size_t size) {
  std::shared_ptr<const ChrFont> font = decoded_font(image, size);
  if (!font) return state.result = grInvalidFont;
  const int slot = slot_for_name(font->name);
  if (slot < 0) return state.result = grInvalidFontNum;
  state.fonts[size_t(slot)] = FontSlot{std::move(font), {}, true};
  return slot;
}

int installuserfont(const char* name) {
  const std::string file(name ? name : "");
  if (file.empty()) return state.result = grFileNotFound;
  for (int slot = first_user_font; slot < font_slots; ++slot)
    if (state.fonts[size_t(slot)].file == file) return reinstalled(state.fonts[size_t(slot)], slot);
  for (int slot = first_user_font; slot < font_slots; ++slot) {
    if (state.fonts[size_t(slot)].file.empty()) {
      state.fonts[size_t(slot)] = FontSlot{nullptr, file, false};
      return slot;
    }
  }
  return state.result = grError;
}

const char* grapherrormsg(int code) {
  switch (code) {
    case grOk:
      return "No error";
    case grNoInitGraph:
      return "Graphics not started";
    case grNotDetected:
      return "No graphics adapter found";
    case grFileNotFound:
      return "Font or driver file not found";
    case grInvalidDriver:
      return "Unknown graphics driver";
    case grNoLoadMem:
      return "Not enough memory";
    case grInvalidMode:
      return "Mode not supported by this driver";
    case grError:
      return "Graphics error";
    case grInvalidFont:
      return "Font file damaged or not a font";
    case grInvalidFontNum:
      return "Unknown font number";
    default:
      return "Unknown graphics error";
  }
}

}  // namespace hdy
