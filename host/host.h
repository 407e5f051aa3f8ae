#pragma once
// The one interface between the machine and whatever it runs on: a window, a terminal, a test
// script. Every host turns its own events into BIOS key words before the machine sees them.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "machine/storage.h"

namespace hdy {

// The 80x25 text screen: each cell is a code-page-437 character (low byte) and a PC attribute
// (high byte: foreground in bits 0-3, background in bits 4-6, blink in bit 7).
struct TextScreen {
  static constexpr int columns = 80;
  static constexpr int rows = 25;
  std::array<uint16_t, columns * rows> cells{};
  int cursor_column = 0;  // absolute, from 0
  int cursor_row = 0;
  uint16_t cursor_shape = 0x0607;  // video-BIOS form: start line high, end line low, 0x2000 hidden

  uint8_t character(int column, int row) const { return uint8_t(cells[size_t(row * columns + column)]); }
  uint8_t attribute(int column, int row) const {
    return uint8_t(cells[size_t(row * columns + column)] >> 8);
  }
};

// The graphics screen: palette indexes at the mode's resolution and the colours they show.
struct GraphicsScreen {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;        // width * height palette indexes, row by row
  std::array<uint32_t, 16> palette{};  // 0xRRGGBB shown for each index
};

// What a host presents. `version` grows with every change, so a host can skip an unchanged frame.
struct Display {
  bool graphics = false;
  TextScreen text;
  GraphicsScreen gfx;
  uint64_t version = 1;
};

// The display adapter a host reports to detectgraph.
enum class Adapter { none, cga, mcga, ega, vga };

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
  // Show the display. Called before every wait; cheap when nothing changed.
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
  // Ends the process with this status; never returns.
  [[noreturn]] virtual void end_process(int status) = 0;
};

}  // namespace hdy
