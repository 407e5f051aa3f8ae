#pragma once
// Shared set-up for the mode tests: a machine as start-up leaves it, without reading HDY.CFG or
// the dictionary, so each test sets the configuration it needs; pictures to compare with.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "config/config.h"
#include "host/scripted/scripted_host.h"
#include "tests/support/config_file.h"
#include "tests/support/forwarding_host.h"
#include "tests/support/run_program.h"

namespace hdy {

// Records what was on the screen during every timed wait (a delay, a break): the frames a user
// saw for a while. Each is copied as presented, since the program may draw on before it waits.
class FrameRecorder final : public ForwardingHost {
 public:
  struct Frame {
    uint64_t at;  // virtual ms when it began to show: once presented
    bool graphics;
    GraphicsScreen gfx;
  };
  explicit FrameRecorder(ScriptedHost& inner) : ForwardingHost(inner) {}
  const std::vector<Frame>& frames() const { return frames_; }
  // Long runs need only the time, not thousands of pictures.
  void stop_recording() { recording_ = false; }

  void present(const Display& display) override;
  void wait(KeySink& keys, int timeout_ms) override;

 private:
  Frame presented_{};
  uint64_t presented_version_ = 0;
  bool waited_on_ = true;
  bool recording_ = true;
  std::vector<Frame> frames_;
};

// A rectangle of a graphics screen, as pixels row by row; right and bottom included.
struct Area {
  int left, top, right, bottom;
};
std::vector<uint8_t> pixels_in(const GraphicsScreen& screen, const Area& area);
int ink_count(const std::vector<uint8_t>& pixels);

class ModeTest : public ::testing::Test {
 protected:
  // The machine with this adapter after start-up, configured with the adapter's presets,
  // attached to `host` (the frame recorder unless a test puts its own host in between).
  void start(Adapter adapter);
  void start(Adapter adapter, Host& attached);
  // Runs a mode on the graphics screen as the shell does (without leaving graphics, so the
  // last screen can be examined).
  void run_in_graphics(void (*mode)());
  // The screen with only `text` drawn at the sign centre in the sign style (or only at (x, y)
  // in the prompt style); the current screen is left as it was.
  GraphicsScreen sign_alone(const std::string& text);
  GraphicsScreen prompt_alone(int x, int y, const std::string& text);
  // The band between the top prompt and the prompt line, where the signs stand.
  Area sign_area() const;
  // The prompt line from x to the right edge.
  Area prompt_line_from(int x) const;

  TempWorkDir dir;
  ScriptedHost host;
  FrameRecorder recorder{host};
};

}  // namespace hdy
