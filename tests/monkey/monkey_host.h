#pragma once
// The monkey's host: the scripted host, given random keys as the program asks for them (a key or
// a burst typed ahead at each blocking read, now and then a key arriving during a delay), and
// the invariants checked at every key read.
#include <cstdint>
#include <deque>
#include <map>
#include <string>

#include "host/scripted/scripted_host.h"
#include "tests/monkey/config_file_watch.h"
#include "tests/monkey/monkey_keys.h"
#include "tests/support/forwarding_host.h"

namespace hdy::monkey {

// Attributes the program can make from the colours it has used this run: the two pairs of the
// configuration, the alert pair and light grey on black.
class AttributeRule {
 public:
  AttributeRule();
  void allow_current_colors();
  bool valid(uint8_t attribute) const;

 private:
  bool foreground_[256] = {};
  bool background_[8] = {};
};

// Which screen a key read waits on, told by its texts: how deep the walks go.
std::string screen_name(const Display& display);

class MonkeyHost final : public ForwardingHost {
 public:
  MonkeyHost(ScriptedHost& inner, Random& random, uint64_t key_budget);
  uint64_t keys_sent() const { return keys_sent_; }
  // The last keys sent, as BIOS words in hexadecimal, for failure messages.
  std::string recent_keys() const;
  // Checks the screen and HDY.CFG as at a key read.
  void check_now();
  // Key reads by screen.
  const std::map<std::string, uint64_t>& screens() const { return screens_; }

  void present(const Display& display) override;
  void wait(KeySink& keys, int timeout_ms) override;
  Storage& storage() override { return storage_; }

 private:
  uint16_t next_key();
  void feed_blocking_read();
  void maybe_key_during(int timeout_ms);
  void check_time();
  void check_screen();

  ScriptedHost& script_;
  Random& random_;
  uint64_t key_budget_;
  uint64_t keys_sent_ = 0;
  uint64_t last_now_ = 0;
  uint64_t waits_since_read_ = 0;
  std::deque<uint16_t> recent_;
  const Display* shown_ = nullptr;
  AttributeRule attributes_;
  ConfigFileWatch config_file_;
  SaveWatchingStorage storage_;
  std::map<std::string, uint64_t> screens_;
  std::string screen_;  // at the last key read
};

}  // namespace hdy::monkey
