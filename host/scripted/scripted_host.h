#pragma once
// The host for tests: a script of keys, a virtual clock, counted bells, a chosen adapter,
// snapshots of what the program showed, and the end of the process as an exception.
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "host/common/posix_storage.h"
#include "machine/bios_keys.h"
#include "machine/port.h"

namespace hdy {

// Thrown by end_process: the program ended with this status.
struct ProcessEnded {
  int status;
};

// Thrown when the program waits for a key and the script has none left, or when it polls
// without end while virtual time stands still.
struct ScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class ScriptedHost final : public Host {
 public:
  explicit ScriptedHost(Adapter adapter = Adapter::vga) : adapter_(adapter) {}

  // Script building. Keys are BIOS words; a key is taken at the program's next blocking read.
  ScriptedHost& key(uint16_t bios_key);
  // Each character as the key that types it (letters, digits, punctuation, Enter "\r", Esc "\x1b").
  ScriptedHost& type(std::string_view text);
  // Keys that arrive together at the next blocking read (typed ahead).
  ScriptedHost& burst(const std::vector<uint16_t>& bios_keys);
  // A key that arrives when the virtual clock reaches `ms`, seen by polls and delays too.
  ScriptedHost& key_at(uint64_t ms, uint16_t bios_key);
  // Captures the display at the next blocking read, before that read takes its key.
  ScriptedHost& snap(const std::string& name);
  // Presenting a changed display takes this long on the virtual clock, as on a slow window.
  ScriptedHost& present_takes(unsigned ms);

  // Results.
  const Display& snapshot(const std::string& name) const;
  bool has_snapshot(const std::string& name) const { return snapshots_.count(name) != 0; }
  int bells() const { return bells_; }
  uint64_t now() const { return now_; }
  size_t keys_left() const;
  void set_clock_seconds(int64_t seconds) { epoch_seconds_ = seconds; }
  void set_adapter(Adapter adapter) { adapter_ = adapter; }
  // The files the program sees: the current folder unless a test gives others (in memory, say).
  void set_storage(Storage& storage) { storage_ = &storage; }

  // Host.
  void present(const Display& display) override;
  void wait(KeySink& keys, int timeout_ms) override;
  uint64_t now_ms() override { return now_; }
  int64_t clock_seconds() override { return epoch_seconds_ + int64_t(now_ / 1000); }
  void bell() override { ++bells_; }
  Adapter adapter() override { return adapter_; }
  Storage& storage() override { return *storage_; }
  [[noreturn]] void end_process(int status) override { throw ProcessEnded{status}; }

 private:
  // A step's keys are `count` words of words_ from `first`: a script of thousands of keys
  // makes one array, not one per key.
  struct Step {
    enum Kind { key_step, snapshot_step } kind;
    size_t first, count;
    std::string name;
  };
  struct TimedKey {
    uint64_t at;
    uint16_t word;
  };

  bool deliver_due(KeySink& keys, uint64_t until);
  void blocking_read(KeySink& keys);
  void take_snapshots();

  Adapter adapter_;
  PosixStorage folder_;
  Storage* storage_ = &folder_;
  std::vector<Step> steps_;
  std::vector<uint16_t> words_;
  size_t next_step_ = 0;
  std::vector<TimedKey> timed_;  // in order of time
  std::map<std::string, Display> snapshots_;
  const Display* last_ = nullptr;
  uint64_t presented_version_ = 0;
  unsigned present_ms_ = 0;
  uint64_t now_ = 0;
  int64_t epoch_seconds_ = 1'000'000'000;
  int bells_ = 0;
  uint64_t idle_polls_ = 0;
};

// The BIOS word of the key that types an ASCII character on a US keyboard.
uint16_t bios_key_for(char c);

}  // namespace hdy
