#pragma once
// Machine state shared by the console and the graphics library: the attached host, the display
// it presents, and the BIOS keyboard buffer.
#include <cstddef>
#include <cstdint>
#include <deque>

#include "machine/port.h"

namespace hdy {

// A FIFO of BIOS key words, bounded like a keyboard buffer (a long paste is kept, a stuck
// stream of keys cannot grow without limit).
class KeyQueue final : public KeySink {
 public:
  static constexpr size_t capacity = 4096;
  void push(uint16_t bios_key) override {
    if (keys_.size() < capacity) keys_.push_back(bios_key);
  }
  bool empty() const { return keys_.empty(); }
  uint16_t pop() {
    uint16_t k = keys_.front();
    keys_.pop_front();
    return k;
  }
  void clear() { keys_.clear(); }

 private:
  std::deque<uint16_t> keys_;
};

// Attaches the machine to a host with a blank screen, an empty keyboard buffer and a fresh pace;
// the console and the graphics library are reset by whoever starts them (power_on).
void machine_attach(Host& host);
// Lets go of the host and of everything its run left on the display and in the keyboard buffer.
void machine_detach();
Host& machine_host();
Display& machine_display();
// Marks the display changed, so the next present shows it.
void machine_touch();
// The screen was just cleared. Right after a delay that is the clear between two signs, which
// the PC showed while it drew the next one: it is presented now and stays for clear_break_ms
// before anything drawn after it is shown.
void machine_cleared();
// Long enough to be seen as a blank between two equal signs, short beside any display time.
constexpr unsigned clear_break_ms = 67;

// The working folder's files, through the host.
Storage& machine_storage();

// Ends the process through the host with this status.
[[noreturn]] void machine_end(int status);
// Seconds of the host's wall clock.
int64_t machine_clock_seconds();

// True when a key word waits (polls the host first).
bool machine_key_waiting();
// Waits for the next key word, presenting the screen first.
uint16_t machine_next_key();
// Shows the screen for `ms` milliseconds of the host's clock, counted from when presenting it
// starts; keys typed meanwhile queue up.
void machine_delay(unsigned ms);

}  // namespace hdy
