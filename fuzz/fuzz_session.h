#pragma once
// What the fuzz targets share: files held in memory, the data set the build produced,
// configuration records, and running the program to one of the ends it defines. Anything else
// aborts, so libFuzzer reports the input.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "config/config.h"
#include "host/scripted/scripted_host.h"
#include "tests/support/forwarding_host.h"

namespace hdy::test {
class MemoryStorage;
}

namespace hdy::fuzz {

// One input's run on a scripted host. The program is powered off at the end, so the run keeps
// nothing allocated for the next one to free: libFuzzer runs an input again, looking for a leak,
// whenever it allocates more than it frees.
class OneInput {
 public:
  explicit OneInput(Adapter adapter = Adapter::vga);
  ~OneInput();
  OneInput(const OneInput&) = delete;
  OneInput& operator=(const OneInput&) = delete;
  ScriptedHost& host() { return host_; }

 private:
  ScriptedHost host_;
};

// Files held in memory: the files' system calls are the same for every input and tell
// nothing the storage's own tests don't. Made in the session, which carries no coverage
// counters, like the rest of the harness.
class MemoryFiles {
 public:
  MemoryFiles();
  ~MemoryFiles();
  MemoryFiles(const MemoryFiles&) = delete;
  MemoryFiles& operator=(const MemoryFiles&) = delete;
  void put(const std::string& name, const std::string& bytes);
  // What the file holds now (empty when there is none).
  std::string bytes(const std::string& name) const;
  Storage& storage();

 private:
  std::unique_ptr<test::MemoryStorage> files_;
};

// A file of the default data set as the build produced it: LS1D.DCT, LS1S.CHR, HDY.TXT.
const std::string& data_file(const std::string& name);

// HDY.CFG for `adapter`: the defaults with the adapter's presets, then `change` applied.
std::string config_bytes(Adapter adapter, void (*change)(Config&) = nullptr);

// A hash of the input, to pick variations of a run from: each gets its share of inputs.
uint32_t input_hash(const uint8_t* data, size_t size);
// One of the five adapters, picked by a hash.
Adapter adapter_for(uint32_t hash);

// The scripted host, calling `at_first_read` when the program first waits for a key: the state
// start-up left, before any key could change it.
class FirstReadHost final : public ForwardingHost {
 public:
  FirstReadHost(ScriptedHost& inner, void (*at_first_read)())
      : ForwardingHost(inner), call_(at_first_read) {}
  void wait(KeySink& keys, int timeout_ms) override;

 private:
  void (*call_)();
};

// Runs the program on `host` (or on a host forwarding to it) until it ends, and returns its
// status, or -1 when the script ran out; aborts on any other end.
int run_to_end(ScriptedHost& host);
int run_to_end(ScriptedHost& host, Host& attached);

// Aborts with the message when `holds` is false. A message put together for the check is put
// together for every input: where that is costly, test first and then fail.
void require(bool holds, std::string_view message);
[[noreturn]] void fail(std::string_view message);

}  // namespace hdy::fuzz
