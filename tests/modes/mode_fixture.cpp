#include "tests/modes/mode_fixture.h"

#include <algorithm>
#include <cstring>

#include "machine/machine.h"
#include "render/fonts/embedded_fonts.h"
#include "render/graphics/detected_adapter.h"
#include "render/graphics/graphics.h"
#include "render/render_state.h"
#include "render/sign_screen.h"
#include "shell/program_state.h"
#include "shell/shell.h"

namespace hdy {

namespace {

struct Preset {
  Adapter adapter;
  int16_t detected_driver, detected_mode, driver, mode, hand_size, hand_color;
};
constexpr Preset presets[] = {
    {Adapter::cga, 1, 0, 1, 0, 3, 3},   {Adapter::mcga, 1, 0, 1, 0, 3, 3},
    {Adapter::ega, 3, 1, 3, 1, 5, 14},  {Adapter::vga, 9, 2, 9, 2, 6, 14},
    {Adapter::none, -1, 0, 1, 0, 3, 3},
};

const Preset& preset_for(Adapter adapter) {
  for (const Preset& p : presets)
    if (p.adapter == adapter) return p;
  return presets[0];
}

void put16(std::string& out, int16_t v) {
  out += char(uint16_t(v) & 0xFF);
  out += char(uint16_t(v) >> 8);
}

}  // namespace

void FrameRecorder::present(const Display& display) {
  ForwardingHost::present(display);
  if (!recording_ || display.version == presented_version_) return;
  presented_ = {now_ms(), display.graphics, display.gfx};
  presented_version_ = display.version;
  waited_on_ = false;
}

void FrameRecorder::wait(KeySink& keys, int timeout_ms) {
  if (recording_ && timeout_ms > 0 && !waited_on_) {
    frames_.push_back(presented_);
    waited_on_ = true;
  }
  ForwardingHost::wait(keys, timeout_ms);
}

std::vector<uint8_t> pixels_in(const GraphicsScreen& screen, const Area& area) {
  std::vector<uint8_t> out;
  for (int y = std::max(area.top, 0); y <= std::min(area.bottom, screen.height - 1); ++y)
    for (int x = std::max(area.left, 0); x <= std::min(area.right, screen.width - 1); ++x)
      out.push_back(screen.pixels[size_t(y) * size_t(screen.width) + size_t(x)]);
  return out;
}

int ink_count(const std::vector<uint8_t>& pixels) {
  return int(std::count_if(pixels.begin(), pixels.end(), [](uint8_t p) { return p != 0; }));
}

void ModeTest::start(Adapter adapter) {
  start(adapter, recorder);
}

void ModeTest::start(Adapter adapter, Host& attached) {
  host.set_adapter(adapter);
  power_on(attached);
  render_state.myfont_id = int16_t(registerfarbgifont(myfont_chr, myfont_chr_size));
  render_state.small_font_id = int16_t(registerfarbgifont(small_chr, small_chr_size));
  registerfarbgidriver(CGA_driver);
  registerfarbgidriver(EGAVGA_driver);
  detected_adapter() = {preset_for(adapter).detected_driver, preset_for(adapter).detected_mode};
  config = config_for(adapter);
}

void ModeTest::run_in_graphics(void (*mode)()) {
  enter_graphics();
  mode();
}

GraphicsScreen ModeTest::sign_alone(const std::string& text) {
  GraphicsScreen& screen = machine_display().gfx;
  const std::vector<uint8_t> kept = screen.pixels;
  cleardevice();
  set_sign_style();
  outtextxy(render_state.sign_layout.sign_x, render_state.sign_layout.sign_y, text.c_str());
  GraphicsScreen alone = screen;
  screen.pixels = kept;
  return alone;
}

GraphicsScreen ModeTest::prompt_alone(int x, int y, const std::string& text) {
  GraphicsScreen& screen = machine_display().gfx;
  const std::vector<uint8_t> kept = screen.pixels;
  cleardevice();
  set_prompt_style();
  outtextxy(x, y, text.c_str());
  GraphicsScreen alone = screen;
  screen.pixels = kept;
  return alone;
}

Area ModeTest::sign_area() const {
  return {0, 24, machine_display().gfx.width - 1, render_state.sign_layout.prompt_y - 24};
}

Area ModeTest::prompt_line_from(int x) const {
  return {x, render_state.sign_layout.prompt_y - 20, machine_display().gfx.width - 1,
          render_state.sign_layout.prompt_y + 2};
}

std::string config_record(const Config& c) {
  std::string out;
  for (int16_t v : {c.text_color, c.text_background, c.bar_color, c.bar_background, c.hand_color,
                    c.hand_background, c.words_setting})
    put16(out, v);
  out.append(c.text_file_name, sizeof c.text_file_name);
  for (int16_t v : {c.hand_size, int16_t(c.display_ms), c.graph_driver, c.graph_mode, c.hand_side})
    put16(out, v);
  out.append(c.dict_set, sizeof c.dict_set);
  return out;
}

Config config_for(Adapter adapter) {
  const Config kept = config;
  config = Config{};
  config_defaults();
  const Preset& p = preset_for(adapter);
  config.graph_driver = p.driver, config.graph_mode = p.mode;
  config.hand_size = p.hand_size, config.hand_color = p.hand_color;
  Config result = config;
  config = kept;
  return result;
}

}  // namespace hdy
