// Adapters, modes and palettes.
#include <algorithm>

#include "machine/machine.h"
#include "render/graphics/graphics.h"
#include "render/graphics/graphics_state.h"

namespace hdy {

namespace {

// The three fixed colours of CGA's 320x200 palettes 0-3, as PC colours (entry 0 is the
// background): light green, red, yellow; light cyan, magenta, white; then the dark ones.
constexpr std::array<std::array<uint8_t, 3>, 4> cga_palettes = {{
    {10, 12, 14},
    {11, 13, 15},
    {2, 4, 6},
    {3, 5, 7},
}};

struct ModeInfo {
  int width, height, colors, cga_palette;  // cga_palette -1: the 16 PC colours
};

// Empty for an unknown driver as well as for a mode the driver lacks; initgraph tells the two
// apart when it picks the error code.
std::optional<ModeInfo> mode_info(int driver, int mode) {
  switch (driver) {
    case CGA:
      if (mode >= 0 && mode <= 3) return ModeInfo{320, 200, 4, mode};
      if (mode == CGAHI) return ModeInfo{640, 200, 2, -1};
      break;
    case MCGA:
      if (mode >= 0 && mode <= 3) return ModeInfo{320, 200, 4, mode};
      if (mode == 4) return ModeInfo{640, 200, 2, -1};
      if (mode == 5) return ModeInfo{640, 480, 2, -1};
      break;
    case EGA:
      if (mode == 0) return ModeInfo{640, 200, 16, -1};
      if (mode == EGAHI) return ModeInfo{640, 350, 16, -1};
      break;
    case VGA:
      if (mode >= 0 && mode <= 2)
        return ModeInfo{640, mode == 0 ? 200 : mode == 1 ? 350 : 480, 16, -1};
      break;
  }
  return std::nullopt;
}

// Which drivers an adapter can run: a VGA also runs the EGA, MCGA and CGA modes, and so on.
bool adapter_runs(Adapter adapter, int driver) {
  switch (adapter) {
    case Adapter::vga:
      return true;
    case Adapter::ega:
      return driver == EGA || driver == CGA;
    case Adapter::mcga:
      return driver == MCGA || driver == CGA;
    case Adapter::cga:
      return driver == CGA;
    case Adapter::none:
      return false;
  }
  return false;
}

// Starts from the full PC palette, so a background set by setbkcolor in an earlier mode does not
// survive. CGA mode 1 then gets colours 11, 13 and 15 in entries 1 to 3.
void set_palette(const ModeInfo& info) {
  auto& palette = machine_display().gfx.palette;
  palette = pc_palette;
  if (info.cga_palette >= 0)
    for (size_t i = 0; i < 3; ++i)
      palette[i + 1] = pc_palette[cga_palettes[size_t(info.cga_palette)][i]];
  else if (info.colors == 2)
    palette[1] = pc_palette[15];  // white
}

// The code stays in the state until graphresult fetches it or a successful initgraph overwrites
// it.
int fail(int code) {
  graphics_state().result = code;
  return code;
}

}  // namespace

void detectgraph(int* driver, int* mode) {
  switch (machine_host().adapter()) {
    case Adapter::vga:
      *driver = VGA, *mode = VGAHI;
      break;
    case Adapter::ega:
      *driver = EGA, *mode = EGAHI;
      break;
    case Adapter::mcga:
      *driver = MCGA, *mode = 5;
      break;
    case Adapter::cga:
      *driver = CGA, *mode = CGAHI;
      break;
    case Adapter::none:
      *driver = grNotDetected, *mode = 0;
      fail(grNotDetected);
      break;
  }
}

int registerfarbgidriver(const BgiDriver& driver) {
  GraphicsState& g = graphics_state();
  (driver.id == CGA ? g.cga_registered : g.egavga_registered) = true;
  return driver.id;
}

// Every check comes before the first change, so a refused call leaves the caller's driver and
// mode, the screen and the text settings as they were; only the result code tells of it.
void initgraph(int* driver, int* mode, const char*) {
  int d = *driver, m = *mode;
  if (d == DETECT) detectgraph(&d, &m);
  // With no adapter, detectgraph has put grNotDetected, a negative number, in d.
  if (d < 0) return void(fail(grNotDetected));
  const auto info = mode_info(d, m);
  if (!info)
    return void(
        fail(d == CGA || d == MCGA || d == EGA || d == VGA ? grInvalidMode : grInvalidDriver));
  if (!adapter_runs(machine_host().adapter(), d)) return void(fail(grNotDetected));
  GraphicsState& g = graphics_state();
  // Without its registered image the driver would have to come from a file, and there is none.
  if (!(d == CGA || d == MCGA ? g.cga_registered : g.egavga_registered))
    return void(fail(grFileNotFound));
  *driver = d, *mode = m;
  GraphicsScreen& s = machine_display().gfx;
  s.width = info->width, s.height = info->height;
  // Plotting indexes this buffer by width and height, so it must be resized together with them;
  // the new screen starts wholly in colour 0.
  s.pixels.assign(size_t(s.width) * size_t(s.height), 0);
  s.text_runs.clear();
  set_palette(*info);
  machine_display().graphics = true;
  machine_touch();
  // The highest colour number doubles as setcolor's mask: 4 colours give 3, and drawing starts in
  // that colour.
  g.active = true, g.driver = d, g.mode = m, g.max_color = info->colors - 1, g.color = g.max_color;
  g.font = DEFAULT_FONT, g.direction = HORIZ_DIR, g.size = 1;
  g.justify_h = LEFT_TEXT, g.justify_v = TOP_TEXT;
  g.mult_x = g.div_x = g.mult_y = g.div_y = 1;
  g.last_width = s.width;
  g.result = grOk;
}

// Reading clears the code: a second call in a row returns grOk, so a caller that needs the value
// twice must keep it.
int graphresult() {
  const int code = graphics_state().result;
  graphics_state().result = grOk;
  return code;
}

// The pixels and dimensions stay, so getmaxx and getmaxy still answer for the last mode, while
// outtextxy, cleardevice and setbkcolor do nothing until the next initgraph.
void closegraph() {
  graphics_state().active = false;
  machine_display().graphics = false;
  machine_touch();
}

void restorecrtmode() {
  closegraph();
}

void cleardevice() {
  if (!graphics_state().active) return;
  auto& pixels = machine_display().gfx.pixels;
  std::fill(pixels.begin(), pixels.end(), uint8_t{0});
  machine_display().gfx.text_runs.clear();
  machine_touch();
  machine_cleared();
}

// Masking works because the colour counts are powers of two: in a 4-colour mode 15 becomes 3, but
// 4 becomes 0, the background.
void setcolor(int color) {
  graphics_state().color = color & graphics_state().max_color;
}

void setbkcolor(int color) {
  if (!graphics_state().active) return;
  // Only palette entry 0 changes, so all pixels holding 0 take the new colour without being
  // redrawn.
  machine_display().gfx.palette[0] = pc_palette[size_t(color & 15)];
  machine_touch();
}

int getmaxx() {
  return graphics_state().last_width - 1;
}

int getmaxy() {
  const int h = machine_display().gfx.height;
  // Before any mode has set a height, 480 lines are assumed and the answer is 479.
  return (h > 0 ? h : 480) - 1;
}

}  // namespace hdy
