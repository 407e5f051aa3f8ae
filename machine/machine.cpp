#include "machine/machine.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <utility>
#include <vector>

namespace hdy {

namespace {

// The pace of timed screens, kept on the host's one clock so that nothing drifts.
struct Pace {
  uint64_t until = 0;       // the frame on screen stays until then: a delay's end or a break's
  uint64_t due = 0;         // when it is due to end on the schedule of the signs; 0: no schedule
  bool sign_timed = false;  // the last wait was a delay, so a clear now comes between two signs
  uint64_t presented_version = 0;
};

Display power_on_display() {
  Display d;
  d.text.cells.fill(0x0720);  // the PC starts with blanks, light grey on black
  return d;
}

// Everything the machine keeps, one value: attaching starts a fresh one, so nothing is left over.
struct MachineState {
  Host* host = nullptr;
  Display display = power_on_display();
  KeyQueue keys;
  Pace pace;
};

MachineState machine;

// Returns once the host's clock reaches `time`; keys typed meanwhile queue up.
void wait_until(uint64_t time) {
  Host& host = machine_host();
  for (uint64_t now = host.now_ms(); now < time; now = host.now_ms())
    host.wait(machine.keys, int(time - now));
}

// A changed display replaces the frame on screen only once that frame has had its time.
void present() {
  if (machine.display.version != machine.pace.presented_version) wait_until(machine.pace.until);
  machine_host().present(machine.display);
  machine.pace.presented_version = machine.display.version;
}

}  // namespace

void machine_attach(Host& host) {
  machine_detach();
  machine.host = &host;
}

void machine_detach() {
  // The framebuffer's memory is kept for the next mode: tests attach thousands of times.
  std::vector<uint8_t> pixels = std::move(machine.display.gfx.pixels);
  pixels.clear();
  machine = MachineState{};
  machine.display.gfx.pixels = std::move(pixels);
}

Host& machine_host() {
  if (!machine.host) throw std::logic_error("machine used before a host was attached");
  return *machine.host;
}

Display& machine_display() {
  return machine.display;
}

Storage& machine_storage() {
  return machine_host().storage();
}

// The last screen is presented first: a host may keep it shown, as with a fatal message.
void machine_end(int status) {
  machine_host().present(machine.display);
  machine_host().end_process(status);
  std::abort();  // a host's end_process never comes back
}

int64_t machine_clock_seconds() {
  return machine_host().clock_seconds();
}

void machine_touch() {
  ++machine.display.version;
}

// A sign that began late still had its whole time; the break after it makes up for that, down
// to half its length, so that the signs keep their schedule.
void machine_cleared() {
  if (!machine.pace.sign_timed) return;
  machine.pace.sign_timed = false;
  present();
  machine.pace.due += clear_break_ms;
  machine.pace.until = std::max(machine.pace.due, machine.pace.until + clear_break_ms / 2);
}

bool machine_key_waiting() {
  if (machine.keys.empty()) {
    present();
    machine_host().wait(machine.keys, 0);
  }
  return !machine.keys.empty();
}

uint16_t machine_next_key() {
  machine.pace.sign_timed = false, machine.pace.due = 0;  // a key ends any run of signs
  while (machine.keys.empty()) {
    present();
    machine_host().wait(machine.keys, -1);
  }
  return machine.keys.pop();
}

// The time runs from when presenting starts, once the frame on screen has had its time, so what
// presenting takes is part of it. Signs that follow each other keep one schedule, unless one
// comes later than a whole sign and break, which starts a new one.
void machine_delay(unsigned ms) {
  const uint64_t start = std::max(machine.pace.until, machine_host().now_ms());
  present();
  wait_until(start + ms);
  const bool on_schedule = machine.pace.due != 0 && start < machine.pace.due + ms + clear_break_ms;
  machine.pace.due = (on_schedule ? machine.pace.due : start) + ms;
  machine.pace.until = start + ms;
  machine.pace.sign_timed = true;
}

}  // namespace hdy
