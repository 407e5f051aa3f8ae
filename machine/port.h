#pragma once
// The one interface between the machine and whatever it runs on: a window, a terminal, a test
// script. Every host turns its own events into BIOS key words before the machine sees them.
#include <cstdint>
#include <functional>
#include <string>

#include "machine/screen.h"
#include "machine/storage.h"

namespace hdy {

// Where a host delivers key presses: BIOS key words, scan code high, ASCII (or 0) low.
class KeySink {
 public:
  virtual void push(uint16_t bios_key) = 0;

 protected:
  ~KeySink() = default;
};

class Host {
 public:
  virtual ~Host() = default;
  // Show the display. Called before every wait; cheap when nothing changed. Returns once the
  // frame is shown (or handed to what shows it): a timed screen's time counts from the call.
  virtual void present(const Display& display) = 0;
  // Deliver pending keys to `keys`, waiting for one for at most timeout_ms:
  // 0 only polls, a negative timeout waits until a key arrives. May return early.
  virtual void wait(KeySink& keys, int timeout_ms) = 0;
  // Milliseconds of a monotonic clock.
  virtual uint64_t now_ms() = 0;
  // Seconds of the wall clock (seeds the quiz).
  virtual int64_t clock_seconds() = 0;
  virtual void bell() = 0;
  virtual Adapter adapter() = 0;
  // The working folder's files.
  virtual Storage& storage() = 0;
  // Where a file the user hands the host (the browser's file picker) is stored in storage():
  // the program gives the name, asked anew at each hand-over. Hosts without such a way ignore it.
  virtual void name_handed_files(std::function<std::string()> /*name*/) {}
  // Ends the process with this status; never returns.
  [[noreturn]] virtual void end_process(int status) = 0;
};

}  // namespace hdy
