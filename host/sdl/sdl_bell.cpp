#include "host/sdl/sdl_bell.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <vector>

namespace hdy {

namespace {

constexpr int sample_rate = 22050;
constexpr int tone_hz = 896;  // the PC BIOS beep: the timer's 1.19318 MHz divided by 1331
constexpr int tone_ms = 200;
constexpr int16_t amplitude = 6000;
// Bells rung faster than they sound are not stacked up beyond this much waiting sound.
constexpr Uint32 most_queued_bytes = sample_rate * sizeof(int16_t) * tone_ms / 1000;

// A square wave, as the PC speaker makes.
std::vector<int16_t> tone() {
  std::vector<int16_t> samples(size_t(sample_rate * tone_ms / 1000));
  const int half_period = sample_rate / (2 * tone_hz);
  for (size_t i = 0; i < samples.size(); ++i)
    samples[i] = (int(i) / half_period) % 2 == 0 ? amplitude : int16_t(-amplitude);
  return samples;
}

// Sound libraries tell standard error at length that a machine has no sound card; a bell that
// cannot sound is silent, and says nothing. Their words go nowhere while the device is opened.
class QuietStderr {
 public:
  QuietStderr() : saved_(dup(STDERR_FILENO)) {
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null >= 0) {
      dup2(null, STDERR_FILENO);
      close(null);
    }
  }
  ~QuietStderr() {
    if (saved_ < 0) return;
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_;
};

// 0 when there is no audio to be had.
SDL_AudioDeviceID open_device() {
  const QuietStderr quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 0;
  SDL_AudioSpec want{};
  want.freq = sample_rate;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = 512;
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  if (device == 0)
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  else
    SDL_PauseAudioDevice(device, 0);
  return device;
}

}  // namespace

SdlBell::~SdlBell() {
  if (state_ != State::open) return;
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlBell::open() {
  if (state_ == State::unopened) {
    device_ = open_device();
    state_ = device_ != 0 ? State::open : State::unavailable;
  }
  return state_ == State::open;
}

void SdlBell::ring() {
  if (!open() || SDL_GetQueuedAudioSize(device_) > most_queued_bytes) return;
  static const std::vector<int16_t> samples = tone();
  SDL_QueueAudio(device_, samples.data(), Uint32(samples.size() * sizeof(int16_t)));
}

}  // namespace hdy
