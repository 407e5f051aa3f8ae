/*
 * Brings a machine up for the mode tests, records the pictures shown during timed waits and draws
 * the pictures to compare with. The recorder sits between the program and the scripted host:
 * present keeps the newest version of the display, and the next wait with a positive timeout
 * stores it once. The reference pictures are drawn on the machine's own graphics screen, so they
 * need a machine that has been started and is in graphics.
 */
#include "tests/modes/mode_fixture.h"

#include <algorithm>
#include <cstring>

#include "machine/machine.h"
#include "render/graphics/graphics.h"
#include "render/render_state.h"
#include "render/sign_screen.h"
#include "tests/support/program_start.h"

namespace hdy {

void FrameRecorder::present(const Display& display) {
  ForwardingHost::present(display);
  // An unchanged version keeps the time it was first presented and is not copied again.
  if (!recording_ || display.version == presented_version_) return;
  presented_ = {now_ms(), display.graphics, display.gfx};
  presented_version_ = display.version;
  waited_on_ = false;
}

void FrameRecorder::wait(KeySink& keys, int timeout_ms) {
  // Waits with a zero or negative timeout leave no frame; several timed waits on one picture leave
  // a single frame.
  if (recording_ && timeout_ms > 0 && !waited_on_) {
    frames_.push_back(presented_);
    waited_on_ = true;
  }
  ForwardingHost::wait(keys, timeout_ms);
}

std::vector<uint8_t> pixels_in(const GraphicsScreen& screen, const Area& area) {
  std::vector<uint8_t> out;
  // Clamping to the screen makes the result shorter, or empty when nothing overlaps.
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
  test::start_program(attached);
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
  // Copied before the old pixels return, as screen refers to the live display. The pixels are put
  // back, but the sign style stays set.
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

}  // namespace hdy
