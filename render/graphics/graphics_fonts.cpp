// Font registration, installation and the library's messages.
#include <cstdio>
#include <cstring>
#include <vector>

#include "machine/files.h"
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

std::optional<std::vector<uint8_t>> read_whole_file(const std::string& name) {
  std::FILE* f = std::fopen(name.c_str(), "rb");
  if (!f) return std::nullopt;
  std::vector<uint8_t> data;
  uint8_t buffer[4096];
  size_t n;
  // A font larger than the format can address is not a font; stop reading there.
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0 && data.size() < (1u << 20))
    data.insert(data.end(), buffer, buffer + n);
  std::fclose(f);
  return data;
}

void load_installed(FontSlot& slot) {
  slot.tried = true;
  const auto name = find_file(slot.file);
  const auto data = name ? read_whole_file(*name) : std::nullopt;
  if (!data) {
    state.result = grFileNotFound;
    return;
  }
  slot.font = parse_chr(data->data(), data->size());
  if (!slot.font) state.result = grInvalidFont;
}

}  // namespace

GraphicsState& graphics_state() { return state; }

void graphics_reset() { state = GraphicsState{}; }

const ChrFont* graphics_font(int slot) {
  if (slot <= 0 || slot >= font_slots) return nullptr;
  FontSlot& s = state.fonts[size_t(slot)];
  if (!s.font && !s.file.empty() && !s.tried) load_installed(s);
  if (!s.font) {
    if (state.result == grOk) state.result = s.file.empty() ? grFileNotFound : grInvalidFont;
    return nullptr;
  }
  return &*s.font;
}

int registerfarbgifont(const uint8_t* image, size_t size) {
  auto font = parse_chr(image, size);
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
    if (state.fonts[size_t(slot)].file == file) return slot;
  for (int slot = first_user_font; slot < font_slots; ++slot) {
    if (state.fonts[size_t(slot)].file.empty()) {
      state.fonts[size_t(slot)] = FontSlot{std::nullopt, file, false};
      return slot;
    }
  }
  return state.result = grError;
}

const char* grapherrormsg(int code) {
  switch (code) {
    case grOk: return "No error";
    case grNoInitGraph: return "Graphics not started";
    case grNotDetected: return "No graphics adapter found";
    case grFileNotFound: return "Font or driver file not found";
    case grInvalidDriver: return "Unknown graphics driver";
    case grNoLoadMem: return "Not enough memory";
    case grInvalidMode: return "Mode not supported by this driver";
    case grError: return "Graphics error";
    case grInvalidFont: return "Font file damaged or not a font";
    case grInvalidFontNum: return "Unknown font number";
    default: return "Unknown graphics error";
  }
}

}  // namespace hdy
