#include "host/web/web_host.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "host/common/blink.h"
#include "host/common/blink_parts.h"
#include "host/common/presenter.h"
#include "host/common/raster.h"
#include "host/web/page_bridge.h"
#include "host/web/web_picked_file.h"
#include "host/web/web_storage.h"

namespace hdy {

namespace {

// A program that polls the keyboard without ever waiting still lets the page take keys.
constexpr uint64_t longest_poll_run_ms = 50;

// The canvas wants bytes R, G, B, A: the pixels of `part`, row by row, after those in `rgba`.
void append_rgba(const RgbImage& image, const PixelRect& part, std::vector<uint8_t>& rgba) {
  size_t out = rgba.size();
  rgba.resize(out + size_t(part.width * part.height) * 4);
  for (int y = part.y; y < part.y + part.height; ++y)
    for (int x = part.x; x < part.x + part.width; ++x) {
      const uint32_t pixel = image.pixels[size_t(y * image.width + x)];
      rgba[out++] = uint8_t(pixel >> 16);
      rgba[out++] = uint8_t(pixel >> 8);
      rgba[out++] = uint8_t(pixel);
      rgba[out++] = 0xFF;
    }
}

class WebHost final : public Host, private FrameSink {
 public:
  void present(const Display& display) override;
  void wait(KeySink& keys, int timeout_ms) override;
  uint64_t now_ms() override { return uint64_t(emscripten_get_now()); }
  int64_t clock_seconds() override { return int64_t(std::time(nullptr)); }
  void bell() override { hdy_js_bell(); }
  Adapter adapter() override { return Adapter::vga; }
  Storage& storage() override { return storage_; }
  void name_handed_files(std::function<std::string()> name) override {
    handed_file_name_ = std::move(name);
  }
  [[noreturn]] void end_process(int status) override;

 private:
  void show_frame(const RgbImage& picture) override;
  void update_frame(const RgbImage& picture, const std::vector<PixelRect>& changed) override;
  void hand_blinking_to_page();
  void sleep(int ms);
  void poll(KeySink& keys);
  bool take_page_events(KeySink& keys);

  WebStorage storage_;
  std::function<std::string()> handed_file_name_;
  Presenter presenter_{*this};
  uint64_t published_version_ = 0;
  std::vector<uint8_t> rgba_;
  uint64_t last_sleep_ms_ = 0;
};

void WebHost::present(const Display& display) {
  if (display.version == published_version_) return;
  published_version_ = display.version;
  presenter_.present(display, now_ms());
  hand_blinking_to_page();
  hdy_js_publish_text(presenter_.shown().text.cells.data(), display.graphics ? 1 : 0);
}

void WebHost::show_frame(const RgbImage& picture) {
  update_frame(picture, {{0, 0, picture.width, picture.height}});
}

void WebHost::update_frame(const RgbImage& picture, const std::vector<PixelRect>& changed) {
  for (const PixelRect& part : changed) {
    rgba_.clear();
    append_rgba(picture, part, rgba_);
    hdy_js_show(rgba_.data(), picture.width, picture.height, part.x, part.y, part.width,
                part.height);
  }
}

// The page turns over what blinks on its own clock, so that a blink never wakes the program.
void WebHost::hand_blinking_to_page() {
  hdy_js_blink_begin(phase_number(presenter_.drawn_phase()), int(text_blink_ms),
                     int(cursor_blink_ms));
  for (const BlinkPart& part : blink_parts(presenter_.shown())) {
    rgba_.clear();
    for (const RgbImage& phase : part.phases)
      append_rgba(phase, {0, 0, phase.width, phase.height}, rgba_);
    hdy_js_blink_part(rgba_.data(), part.rect.x, part.rect.y, part.rect.width, part.rect.height,
                      part.cycles);
  }
  hdy_js_blink_start();
}

// Sleeps in the browser, waking only for a key, a picked file or the timeout.
void WebHost::wait(KeySink& keys, int timeout_ms) {
  if (timeout_ms == 0) return poll(keys);
  const uint64_t deadline = now_ms() + uint64_t(std::max(timeout_ms, 0));
  for (;;) {
    if (take_page_events(keys)) return;
    const int left = timeout_ms < 0 ? -1 : int(deadline - std::min(deadline, now_ms()));
    if (left == 0) return;
    sleep(left);
  }
}

void WebHost::sleep(int ms) {
  hdy_js_wait(ms);
  last_sleep_ms_ = now_ms();
}

void WebHost::poll(KeySink& keys) {
  if (now_ms() - last_sleep_ms_ > longest_poll_run_ms) sleep(0);
  take_page_events(keys);
}

// True when a key went to the program.
bool WebHost::take_page_events(KeySink& keys) {
  write_picked_file(storage_, handed_file_name_);
  bool delivered = false;
  for (int key = hdy_js_next_key(); key >= 0; key = hdy_js_next_key()) {
    keys.push(uint16_t(key));
    delivered = true;
  }
  return delivered;
}

void WebHost::end_process(int status) {
  hdy_js_ended(status);
  std::abort();  // the page's ended state never gives control back
}

}  // namespace

Host& web_host() {
  static WebHost host;
  return host;
}

}  // namespace hdy
