#pragma once
// What the window and the browser do with the machine's display, written once: keep the
// picture last shown, draw it whole when the program presents a new display, and, for a host
// that wakes for blinks (the window), when a blink cycle turns draw again only the cells that
// blink (the cursor's, those with the blink bit). The browser's page blinks them on its own
// (blink_parts.h).
#include <cstdint>
#include <vector>

#include "host/common/raster.h"
#include "image/png_writer.h"
#include "machine/screen.h"

namespace hdy {

// Where the picture goes: a window, a canvas.
class FrameSink {
 public:
  // The whole picture is new.
  virtual void show_frame(const RgbImage& picture) = 0;
  // Only these blocks of the picture changed.
  virtual void update_frame(const RgbImage& picture, const std::vector<PixelRect>& changed) = 0;

 protected:
  ~FrameSink() = default;
};

class Presenter {
 public:
  explicit Presenter(FrameSink& sink) : sink_(sink) {}

  // Shows `display` unless it is the one already shown.
  void present(const Display& display, uint64_t now_ms);
  // Draws what blinks again when its half cycle has turned since it was drawn.
  void blink(uint64_t now_ms);
  // How long a host may sleep: `left` ms (-1: no limit), or less to wake for the next blink.
  int nap_ms(int left, uint64_t now_ms) const;
  const Display& shown() const { return shown_; }
  // The blink phase the shown display was drawn in.
  BlinkPhase drawn_phase() const { return drawn_phase_; }

 private:
  std::vector<PixelRect> redraw_blinking(BlinkPhase phase, bool cursor, bool text);

  FrameSink& sink_;
  Display shown_;
  uint64_t shown_version_ = 0;
  BlinkPhase drawn_phase_;
  RgbImage picture_;
};

}  // namespace hdy
