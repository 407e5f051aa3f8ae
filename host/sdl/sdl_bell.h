#pragma once
// The bell as a short tone at the pitch of the PC's beep. Audio is opened at the first ring,
// so start-up does not wait for it; where no audio device exists the bell is silent.
#include <SDL_audio.h>

namespace hdy {

class SdlBell {
 public:
  SdlBell() = default;
  SdlBell(const SdlBell&) = delete;
  SdlBell& operator=(const SdlBell&) = delete;
  ~SdlBell();
  void ring();

 private:
  bool open();
  enum class State { unopened, open, unavailable };
  State state_ = State::unopened;
  SDL_AudioDeviceID device_ = 0;
};

}  // namespace hdy
