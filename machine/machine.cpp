#include "machine/machine.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <utility>
#include <vector>

namespace hdy {

void console_reset();
void graphics_reset();

namespace {

// The pace of timed screens, kept on the host's one clock so that nothing drifts.
struct Pace {
  uint64_t until = 0;       // the frame on screen stays until then: a delay's end or a break's
  uint64_t due = 0;         // when it is due to end on the schedule of the signs; 0: no schedule
  bool sign_timed = false;  // the last wait was a delay, so a clear now comes between two signs
  uint64_t presented_version = 0;
};

Host* attached = nullptr;
Display display;
KeyQueue keys;
Pace pace;

// Returns once the host's clock reaches `time`; keys typed meanwhile queue up.
void wait_until(uint64_t time) {
  Host& host = machine_host();
  for (uint64_t now = host.now_ms(); now < time; now = host.now_ms())
    host.wait(keys, int(time - now));
}

// A changed display replaces the frame on screen only once that frame has had its time.
void present() {
  if (display.version != pace.presented_version) wait_until(pace.until);
  machine_host().present(display);
  pace.presented_version = display.version;
}

}  // namespace

void machine_attach(Host& host) {
  attached = &host;
  // The framebuffer's memory is kept for the next mode: tests attach thousands of times.
  std::vector<uint8_t> pixels = std::move(display.gfx.pixels);
  pixels.clear();
  display = Display{};
  display.gfx.pixels = std::move(pixels);
  display.text.cells.fill(0x0720);  // the PC starts with blanks, light grey on black
  keys.clear();
  pace = Pace{};
  console_reset();
  graphics_reset();
}

Host& machine_host() {
  if (!attached) throw std::logic_error("machine used before a host was attached");
  return *attached;
}

Display& machine_display() { return display; }

Storage& machine_storage() { return machine_host().storage(); }

// The last screen is presented first: a host may keep it shown, as with a fatal message.
void machine_end(int status) {
  machine_host().present(display);
  machine_host().end_process(status);
  std::abort();  // a host's end_process never comes back
}

int64_t machine_clock_seconds() { return machine_host().clock_seconds(); }

void machine_touch() { ++display.version; }

// A sign that began late still had its whole time; the break after it makes up for that, down
// to half its length, so that the signs keep their schedule.
void machine_cleared() {
  if (!pace.sign_timed) return;
  pace.sign_timed = false;
  present();
  pace.due += clear_break_ms;
  pace.until = std::max(pace.due, pace.until + clear_break_ms / 2);
}

bool machine_key_waiting() {
  if (keys.empty()) {
    present();
    machine_host().wait(keys, 0);
  }
  return !keys.empty();
}

uint16_t machine_next_key() {
  pace.sign_timed = false, pace.due = 0;  // a key ends any run of signs
  while (keys.empty()) {
    present();
    machine_host().wait(keys, -1);
  }
  return keys.pop();
}

// The time runs from when presenting starts, once the frame on screen has had its time, so what
// presenting takes is part of it. Signs that follow each other keep one schedule, unless one
// comes later than a whole sign and break, which starts a new one.
void machine_delay(unsigned ms) {
  const uint64_t start = std::max(pace.until, machine_host().now_ms());
  present();
  wait_until(start + ms);
  const bool on_schedule = pace.due != 0 && start < pace.due + ms + clear_break_ms;
  pace.due = (on_schedule ? pace.due : start) + ms;
  pace.until = start + ms;
  pace.sign_timed = true;
}

}  // namespace hdy
