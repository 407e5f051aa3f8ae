#pragma once
// A host standing between the program and another host: everything goes on to the inner host,
// so a test or fuzz target overrides only what it watches or changes.
#include <cstdint>
#include <cstdlib>

#include "machine/port.h"

namespace hdy {

class ForwardingHost : public Host {
 public:
  explicit ForwardingHost(Host& inner) : inner_(inner) {}

  void present(const Display& display) override { inner_.present(display); }
  void wait(KeySink& keys, int timeout_ms) override { inner_.wait(keys, timeout_ms); }
  uint64_t now_ms() override { return inner_.now_ms(); }
  int64_t clock_seconds() override { return inner_.clock_seconds(); }
  void bell() override { inner_.bell(); }
  Adapter adapter() override { return inner_.adapter(); }
  Storage& storage() override { return inner_.storage(); }
  // Every host's end_process ends the process or throws; a virtual call hides that.
  [[noreturn]] void end_process(int status) override {
    inner_.end_process(status);
    std::abort();
  }

 private:
  Host& inner_;
};

}  // namespace hdy
