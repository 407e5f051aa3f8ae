#include "machine/machine.h"

#include <cstdlib>
#include <stdexcept>

namespace hdy {

void console_reset();
void graphics_reset();

namespace {
Host* attached = nullptr;
Display display;
KeyQueue keys;
}  // namespace

void machine_attach(Host& host) {
  attached = &host;
  display = Display{};
  display.text.cells.fill(0x0720);  // the PC starts with blanks, light grey on black
  keys.clear();
  console_reset();
  graphics_reset();
}

Host& machine_host() {
  if (!attached) throw std::logic_error("machine used before a host was attached");
  return *attached;
}

Display& machine_display() { return display; }

Storage& machine_storage() { return machine_host().storage(); }

void machine_end(int status) {
  machine_host().end_process(status);
  std::abort();  // a host's end_process never comes back
}

int64_t machine_clock_seconds() { return machine_host().clock_seconds(); }

void machine_touch() { ++display.version; }

bool machine_key_waiting() {
  if (keys.empty()) {
    machine_host().present(display);
    machine_host().wait(keys, 0);
  }
  return !keys.empty();
}

uint16_t machine_next_key() {
  while (keys.empty()) {
    machine_host().present(display);
    machine_host().wait(keys, -1);
  }
  return keys.pop();
}

void machine_delay(unsigned ms) {
  Host& host = machine_host();
  const uint64_t deadline = host.now_ms() + ms;
  for (uint64_t now = host.now_ms(); now < deadline; now = host.now_ms()) {
    host.present(display);
    host.wait(keys, int(deadline - now));
  }
}

}  // namespace hdy
