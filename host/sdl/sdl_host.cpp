#include "host/sdl/sdl_host.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string_view>

#include "host/common/blink.h"
#include "host/common/posix_storage.h"
#include "host/common/raster.h"
#include "host/common/screenshot.h"
#include "host/sdl/sdl_bell.h"
#include "host/sdl/sdl_keys.h"
#include "host/sdl/sdl_window.h"

namespace hdy {

namespace {

class SdlHost final : public Host {
 public:
  explicit SdlHost(std::unique_ptr<SdlWindow> window) : window_(std::move(window)) {}
  ~SdlHost() override { close(); }

  void present(const Display& display) override;
  void wait(KeySink& keys, int timeout_ms) override;
  uint64_t now_ms() override { return SDL_GetTicks64(); }
  int64_t clock_seconds() override { return int64_t(std::time(nullptr)); }
  void bell() override { bell_->ring(); }
  Adapter adapter() override { return Adapter::vga; }
  Storage& storage() override { return storage_; }
  [[noreturn]] void end_process(int status) override;

 private:
  void draw();
  void redraw_if_blinked();
  int nap_ms(int left);
  bool handle(const SDL_Event& event, KeySink& keys);
  bool handle_key(const SDL_KeyboardEvent& key, KeySink& keys);
  bool handle_pending(KeySink& keys);
  void take_screenshot();
  void close();

  PosixStorage storage_;
  std::unique_ptr<SdlWindow> window_;
  std::optional<SdlBell> bell_{std::in_place};
  Display shown_;
  uint64_t shown_version_ = 0;
  BlinkPhase drawn_phase_;
};

void SdlHost::present(const Display& display) {
  if (display.version == shown_version_) return;
  shown_ = display;
  shown_version_ = display.version;
  draw();
}

void SdlHost::draw() {
  drawn_phase_ = blink_phase_at(now_ms());
  window_->show(render_display(shown_, drawn_phase_));
}

void SdlHost::redraw_if_blinked() {
  if (blinked_since(shown_, drawn_phase_, now_ms())) draw();
}

// Waits on the event queue, waking only for the next blink when something on screen blinks.
void SdlHost::wait(KeySink& keys, int timeout_ms) {
  const uint64_t deadline = now_ms() + uint64_t(std::max(timeout_ms, 0));
  for (;;) {
    if (handle_pending(keys) || timeout_ms == 0) return;
    const int left = timeout_ms < 0 ? -1 : int(deadline - std::min(deadline, now_ms()));
    if (left == 0) return;
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, nap_ms(left)) != 0 && handle(event, keys)) return;
    redraw_if_blinked();
  }
}

// How long to sleep: until `left` runs out or the picture next blinks; -1 for no limit.
int SdlHost::nap_ms(int left) {
  const int blink = next_blink_change(shown_, now_ms());
  if (blink < 0 || left < 0) return std::max(blink, left);
  return std::min(left, blink);
}

// True when a key went to the program.
bool SdlHost::handle_pending(KeySink& keys) {
  bool delivered = false;
  SDL_Event event;
  while (SDL_PollEvent(&event)) delivered = handle(event, keys) || delivered;
  return delivered;
}

bool SdlHost::handle(const SDL_Event& event, KeySink& keys) {
  switch (event.type) {
    case SDL_QUIT:
      end_process(0);
    case SDL_KEYDOWN:
      return handle_key(event.key, keys);
    case SDL_WINDOWEVENT:
      window_->redraw();
      return false;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      draw();
      return false;
    default:
      return false;
  }
}

// Key repeats from a held key arrive as further presses and reach the program; the host's own
// keys act once per press.
bool SdlHost::handle_key(const SDL_KeyboardEvent& key, KeySink& keys) {
  const uint16_t modifiers = key.keysym.mod;
  switch (host_key_for(key.keysym.scancode, modifiers)) {
    case HostKey::screenshot:
      if (!key.repeat) take_screenshot();
      return false;
    case HostKey::toggle_fullscreen:
      if (!key.repeat) window_->toggle_fullscreen();
      return false;
    case HostKey::none:
      break;
  }
  const uint16_t word = bios_key_for(key.keysym.scancode, modifiers);
  if (word != 0) keys.push(word);
  return word != 0;
}

// The picture as the program drew it, without the blink's hidden half.
void SdlHost::take_screenshot() {
  const std::string path = save_screenshot(render_display(shown_));
  if (path.empty()) std::fprintf(stderr, "handory: could not write a screenshot\n");
}

void SdlHost::close() {
  bell_.reset();
  window_.reset();
  SDL_Quit();
}

void SdlHost::end_process(int status) {
  close();
  std::exit(status);
}

}  // namespace

std::unique_ptr<Host> make_sdl_host() {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return nullptr;
  // Without a display SDL falls back to drivers that show nothing; that is no window either.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if (driver == "offscreen" || driver == "dummy") {
    SDL_Quit();
    return nullptr;
  }
  std::unique_ptr<SdlWindow> window = SdlWindow::open("Handory");
  if (!window) {
    SDL_Quit();
    return nullptr;
  }
  SDL_StopTextInput();
  return std::make_unique<SdlHost>(std::move(window));
}

}  // namespace hdy
