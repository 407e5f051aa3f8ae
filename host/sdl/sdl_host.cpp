#include "host/sdl/sdl_host.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string_view>

#include "host/common/posix_storage.h"
#include "host/common/presenter.h"
#include "host/common/raster.h"
#include "host/common/screen_dump.h"
#include "host/common/screenshot.h"
#include "host/sdl/sdl_bell.h"
#include "host/sdl/sdl_keys.h"
#include "host/sdl/sdl_window.h"

namespace hdy {

namespace {

// How long the window keeps showing a fatal message when no key is pressed.
constexpr uint64_t fatal_message_ms = 30000;

class SdlHost final : public Host, private FrameSink {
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
  void show_frame(const RgbImage& picture) override { window_->show(picture); }
  void update_frame(const RgbImage&, const std::vector<PixelRect>& changed) override {
    window_->update(changed);
  }
  // What the event did: nothing for the program, a key for it, or the window was closed.
  enum class Outcome { none, key, closed };
  Outcome handle(const SDL_Event& event, KeySink& keys);
  bool handle_key(const SDL_KeyboardEvent& key, KeySink& keys);
  bool handle_pending(KeySink& keys);
  void take_screenshot();
  void show_fatal_message();
  bool ends_fatal_message(const SDL_Event& event);
  void redraw_when_lost(const SDL_WindowEvent& event);
  void close();

  PosixStorage storage_;
  std::unique_ptr<SdlWindow> window_;
  std::optional<SdlBell> bell_{std::in_place};
  Presenter presenter_{*this};
  // The machine's display, which lives as long as the program: shown once more, and its text
  // written out, when the program ends with an error.
  const Display* last_ = nullptr;
  // The display shown when the program last took a key: a message it waited on was seen.
  uint64_t seen_version_ = 0;
};

void SdlHost::present(const Display& display) {
  last_ = &display;
  presenter_.present(display, now_ms());
}

// Waits on the event queue, waking only for the next blink when something on screen blinks.
void SdlHost::wait(KeySink& keys, int timeout_ms) {
  const uint64_t deadline = now_ms() + uint64_t(std::max(timeout_ms, 0));
  for (;;) {
    if (handle_pending(keys)) {
      seen_version_ = presenter_.shown().version;
      return;
    }
    if (timeout_ms == 0) return;
    const int left = timeout_ms < 0 ? -1 : int(deadline - std::min(deadline, now_ms()));
    if (left == 0) return;
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, presenter_.nap_ms(left, now_ms())) != 0 &&
        handle(event, keys) == Outcome::key) {
      seen_version_ = presenter_.shown().version;
      return;
    }
    presenter_.blink(now_ms());
  }
}

// True when a key went to the program.
bool SdlHost::handle_pending(KeySink& keys) {
  bool delivered = false;
  SDL_Event event;
  while (SDL_PollEvent(&event)) delivered = handle(event, keys) == Outcome::key || delivered;
  return delivered;
}

SdlHost::Outcome SdlHost::handle(const SDL_Event& event, KeySink& keys) {
  switch (event.type) {
    case SDL_QUIT:
      end_process(0);
    case SDL_KEYDOWN:
      return handle_key(event.key, keys) ? Outcome::key : Outcome::none;
    case SDL_WINDOWEVENT:
      redraw_when_lost(event.window);
      return Outcome::none;
    default:
      return Outcome::none;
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
  const std::string path = save_screenshot(render_display(presenter_.shown()));
  if (path.empty()) std::fprintf(stderr, "handory: could not write a screenshot\n");
}

void SdlHost::close() {
  bell_.reset();
  window_.reset();
  SDL_Quit();
}

// The program's last screen goes to standard error, for whoever started the program from a
// shell or a launcher, and stays in the window until a key, a click on close or the time runs
// out, unless the program itself already waited for a key on it.
void SdlHost::show_fatal_message() {
  present(*last_);
  std::fputs(screen_dump(last_->text).c_str(), stderr);
  if (last_->version == seen_version_) return;
  const uint64_t until = now_ms() + fatal_message_ms;
  for (uint64_t now = now_ms(); now < until; now = now_ms()) {
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, presenter_.nap_ms(int(until - now), now)) != 0 &&
        ends_fatal_message(event))
      return;
    presenter_.blink(now_ms());
  }
}

// The window's pixels are lost when it is shown, uncovered or sized anew (full screen too);
// focus and the pointer coming and going change nothing.
void SdlHost::redraw_when_lost(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESTORED:
      window_->redraw();
      break;
    default:
      break;
  }
}

// A key the program would take (not a lone modifier, nor the host's own keys, which still
// act), a click, or closing the window.
bool SdlHost::ends_fatal_message(const SDL_Event& event) {
  struct Dismissal final : KeySink {
    void push(uint16_t) override {}
  } dismissal;
  if (event.type == SDL_QUIT || event.type == SDL_MOUSEBUTTONDOWN) return true;
  if (event.type == SDL_KEYDOWN) return handle_key(event.key, dismissal);
  if (event.type == SDL_WINDOWEVENT) redraw_when_lost(event.window);
  return false;
}

void SdlHost::end_process(int status) {
  if (status != 0 && last_) show_fatal_message();
  close();
  std::exit(status);
}

}  // namespace

std::unique_ptr<Host> make_sdl_host() {
  // The window's own pixels, sent to the display by the rectangles that changed: a GPU
  // framebuffer would redraw the whole window for each blink, and without a GPU (a software
  // GL) that alone costs more than the whole idle program should.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // SDL would turn SIGINT and SIGTERM into a closed window, which ends as Exit does (status 0);
  // a signal from outside ends the process by its own default action instead.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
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
