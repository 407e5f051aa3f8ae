// handory as it starts in its window, ended as soon as its first frame is presented, so that
// its life from exec to exit is its start-up time.
#include <cstdio>
#include <cstdlib>

#include "host/sdl/sdl_host.h"
#include "shell/handory.h"

namespace {

class FirstFrame final : public hdy::Host {
 public:
  explicit FirstFrame(hdy::Host& window) : window_(window) {}
  void present(const hdy::Display& display) override {
    window_.present(display);
    window_.end_process(0);
  }
  void wait(hdy::KeySink& keys, int timeout_ms) override { window_.wait(keys, timeout_ms); }
  uint64_t now_ms() override { return window_.now_ms(); }
  int64_t clock_seconds() override { return window_.clock_seconds(); }
  void bell() override { window_.bell(); }
  hdy::Adapter adapter() override { return window_.adapter(); }
  hdy::Storage& storage() override { return window_.storage(); }
  [[noreturn]] void end_process(int status) override {
    window_.end_process(status);
    std::abort();  // not reached: a host's end_process never returns
  }

 private:
  hdy::Host& window_;
};

}  // namespace

int main() {
  std::unique_ptr<hdy::Host> window = hdy::make_sdl_host();
  if (!window) {
    std::fprintf(stderr, "hdy_startup_probe: cannot open a window\n");
    return 1;
  }
  FirstFrame probe(*window);
  hdy::handory_main(probe);
}
