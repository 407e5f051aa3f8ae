/*
 * Plays a prepared script to a program under test. Building calls append steps or time-stamped
 * keys; a blocking read takes the timed keys already due, or else the next key step. The virtual
 * clock moves only through waits and presents, and running out of keys or polling without end
 * throws, so a test fails instead of hanging.
 */
#include "host/scripted/scripted_host.h"

#include <algorithm>

#include "host/common/bios_keys.h"

namespace hdy {

namespace {
// Polls that find nothing while the clock stands still; far more than any screen makes.
constexpr uint64_t max_idle_polls = 1'000'000;
}  // namespace

uint16_t bios_key_for(char c) {
  const auto ascii = static_cast<unsigned char>(c);
  const uint16_t word = bios::ascii_key(ascii);
  return word != 0 ? word : ascii;  // no key of its own: ASCII alone, as an Alt+keypad entry gives
}

ScriptedHost& ScriptedHost::key(uint16_t bios_key) {
  steps_.push_back({Step::key_step, words_.size(), 1, {}});
  words_.push_back(bios_key);
  return *this;
}

ScriptedHost& ScriptedHost::type(std::string_view text) {
  for (char c : text) key(bios_key_for(c));
  return *this;
}

ScriptedHost& ScriptedHost::burst(const std::vector<uint16_t>& bios_keys) {
  steps_.push_back({Step::key_step, words_.size(), bios_keys.size(), {}});
  words_.insert(words_.end(), bios_keys.begin(), bios_keys.end());
  return *this;
}

ScriptedHost& ScriptedHost::key_at(uint64_t ms, uint16_t bios_key) {
  // A key goes after those with the same time, so equal times keep the order of the calls.
  const auto at = std::upper_bound(timed_.begin(), timed_.end(), ms,
                                   [](uint64_t t, const TimedKey& k) { return t < k.at; });
  timed_.insert(at, {ms, bios_key});
  return *this;
}

ScriptedHost& ScriptedHost::snap(const std::string& name) {
  steps_.push_back({Step::snapshot_step, words_.size(), 0, name});
  return *this;
}

ScriptedHost& ScriptedHost::present_takes(unsigned ms) {
  present_ms_ = ms;
  return *this;
}

void ScriptedHost::present(const Display& display) {
  // Only a pointer is kept, so the display must outlive the snapshots still to be taken.
  last_ = &display;
  if (display.version == presented_version_) return;
  presented_version_ = display.version;
  now_ += present_ms_;
}

const Display& ScriptedHost::snapshot(const std::string& name) const {
  const auto it = snapshots_.find(name);
  if (it == snapshots_.end()) throw ScriptError("no snapshot named '" + name + "' was taken");
  return it->second;
}

size_t ScriptedHost::keys_left() const {
  size_t n = timed_.size();
  for (size_t i = next_step_; i < steps_.size(); ++i) n += steps_[i].count;
  return n;
}

// Leaves the clock at the last key delivered: with keys at 50 and 80, a wait of 100 ms from 0
// pushes both and ends at 80. A key already overdue does not turn the clock back.
bool ScriptedHost::deliver_due(KeySink& keys, uint64_t until) {
  bool any = false;
  while (!timed_.empty() && timed_.front().at <= until) {
    now_ = std::max(now_, timed_.front().at);
    keys.push(timed_.front().word);
    timed_.erase(timed_.begin());
    any = true;
  }
  return any;
}

void ScriptedHost::take_snapshots() {
  while (next_step_ < steps_.size() && steps_[next_step_].kind == Step::snapshot_step) {
    if (last_) snapshots_[steps_[next_step_].name] = *last_;
    ++next_step_;
  }
}

void ScriptedHost::blocking_read(KeySink& keys) {
  // Timed keys that are due leave the script untouched, its pending snapshots included.
  if (deliver_due(keys, now_)) return;
  take_snapshots();
  if (next_step_ < steps_.size()) {
    const Step& step = steps_[next_step_++];
    for (size_t i = step.first; i < step.first + step.count; ++i) keys.push(words_[i]);
    return;
  }
  // With the steps used up, the clock jumps straight to the next timed key.
  if (!timed_.empty()) {
    deliver_due(keys, timed_.front().at);
    return;
  }
  throw ScriptError("the program waits for a key at virtual time " + std::to_string(now_) +
                    " ms, but the script has no keys left");
}

void ScriptedHost::wait(KeySink& keys, int timeout_ms) {
  if (timeout_ms < 0) {
    idle_polls_ = 0;
    return blocking_read(keys);
  }
  const uint64_t until = now_ + uint64_t(timeout_ms);
  if (!deliver_due(keys, until)) now_ = until;
  // A zero timeout cannot advance the clock, so only such polls count towards the limit.
  if (timeout_ms > 0)
    idle_polls_ = 0;
  else if (++idle_polls_ > max_idle_polls)
    throw ScriptError("the program polls the keyboard without end while time stands still");
}

}  // namespace hdy
