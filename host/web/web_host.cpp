#include "host/web/web_host.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "host/common/blink.h"
#include "host/common/raster.h"
#include "host/web/page_bridge.h"
#include "host/web/web_picked_file.h"
#include "host/web/web_storage.h"

namespace hdy {

namespace {

// A program that polls the keyboard without ever waiting still lets the page take keys.
constexpr uint64_t longest_poll_run_ms = 50;

// The canvas wants bytes R, G, B, A.
void to_rgba(const RgbImage& image, std::vector<uint8_t>& rgba) {
  rgba.resize(image.pixels.size() * 4);
  size_t i = 0;
  for (const uint32_t pixel : image.pixels) {
    rgba[i++] = uint8_t(pixel >> 16);
    rgba[i++] = uint8_t(pixel >> 8);
    rgba[i++] = uint8_t(pixel);
    rgba[i++] = 0xFF;
  }
}

class WebHost final : public Host {
 public:
  void present(const Display& display) override;
  void wait(KeySink& keys, int timeout_ms) override;
  uint64_t now_ms() override { return uint64_t(emscripten_get_now()); }
  int64_t clock_seconds() override { return int64_t(std::time(nullptr)); }
  void bell() override { hdy_js_bell(); }
  Adapter adapter() override { return Adapter::vga; }
  Storage& storage() override { return storage_; }
  [[noreturn]] void end_process(int status) override;

 private:
  void draw();
  void redraw_if_blinked();
  int nap_ms(int left);
  void sleep(int ms);
  void poll(KeySink& keys);
  bool take_page_events(KeySink& keys);

  WebStorage storage_;
  Display shown_;
  uint64_t shown_version_ = 0;
  BlinkPhase drawn_phase_;
  std::vector<uint8_t> rgba_;
  uint64_t last_sleep_ms_ = 0;
};

void WebHost::present(const Display& display) {
  if (display.version == shown_version_) return;
  shown_ = display;
  shown_version_ = display.version;
  hdy_js_publish_text(shown_.text.cells.data(), shown_.graphics ? 1 : 0);
  draw();
}

void WebHost::draw() {
  drawn_phase_ = blink_phase_at(now_ms());
  const RgbImage image = render_display(shown_, drawn_phase_);
  to_rgba(image, rgba_);
  hdy_js_show(rgba_.data(), image.width, image.height);
}

void WebHost::redraw_if_blinked() {
  if (blinked_since(shown_, drawn_phase_, now_ms())) draw();
}

// Sleeps in the browser, waking only for a key, a picked file, the timeout or the next blink
// when something on screen blinks.
void WebHost::wait(KeySink& keys, int timeout_ms) {
  if (timeout_ms == 0) return poll(keys);
  const uint64_t deadline = now_ms() + uint64_t(std::max(timeout_ms, 0));
  for (;;) {
    if (take_page_events(keys)) return;
    const int left = timeout_ms < 0 ? -1 : int(deadline - std::min(deadline, now_ms()));
    if (left == 0) return;
    sleep(nap_ms(left));
    redraw_if_blinked();
  }
}

// How long to sleep: until `left` runs out or the picture next blinks; -1 for no limit.
int WebHost::nap_ms(int left) {
  const int blink = next_blink_change(shown_, now_ms());
  if (blink < 0 || left < 0) return std::max(blink, left);
  return std::min(left, blink);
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
  write_picked_file(storage_);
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
