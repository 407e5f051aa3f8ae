/*
 * Stands between the program and the scripted host, feeding random keys and throwing
 * InvariantBroken when a check fails. present() notes the display, and wait() then checks and
 * names it at each blocking read before handing the script a key or a burst. The name found there
 * steers the choice of keys until the next blocking read. Keys are drawn while the budget lasts.
 * The watch over the configuration starts in the constructor, so the run's files must be in place
 * by then.
 */
#include "tests/monkey/monkey_host.h"

#include <cstdio>

#include "config/config.h"
#include "tests/support/screen_text.h"

namespace hdy::monkey {

namespace {

constexpr size_t recent_count = 40;
constexpr double burst_chance = 0.08, key_in_delay_chance = 0.05;
// Far more waits than the longest text spelled without a key read (two for each of its 3999
// characters) makes.
constexpr uint64_t most_waits_between_reads = 100'000;

// Screens that wait in a menu selection or show help: the cursor is hidden there.
bool hides_cursor(const std::string& screen) {
  // These names must match those in screen_marks, or wait() skips the cursor check for that
  // screen.
  return screen == "main menu" || screen == "dictionary grid" || screen == "Setup" ||
         screen == "help page 1" || screen == "help page 2";
}

struct ScreenMark {
  const char* text;
  const char* name;
};
// The first mark found names the screen; boxes before the screens they open over.
constexpr ScreenMark screen_marks[] = {
    {"Save new configuration", "Setup: closing question"},
    {"Enter name of", "Setup: text file name"},
    {"Enter hand size", "Setup: hand size"},
    {"Display each hand", "Setup: display time"},
    {"Black is only", "Setup: CGA notice"},
    {"S E T U P", "Setup"},
    {"Configuration file not found", "configuration notice"},
    {"Can't open dictionary", "dictionary missing"},
    {"Text file not found", "text file missing"},
    {"Support file not found", "support font missing"},
    {"graphics support not found", "support font damaged"},
    {"Graphics Error:", "sign page graphics error"},
    {"Sign Dictionary", "dictionary grid"},
    {"(You are here)", "help page 2"},
    {"Press a key, see the sign", "help page 1"},
    {"Use arrow keys to select", "main menu"},
};

}  // namespace

std::string screen_name(const Display& display) {
  if (display.graphics) return "graphics";
  const std::vector<std::string> rows = screen_rows(display.text);
  // The marks are the outer loop, so the table's order decides and not the row: with both "S E T U
  // P" and "Enter hand size" showing, the name is "Setup: hand size".
  for (const ScreenMark& mark : screen_marks)
    for (const std::string& row : rows)
      if (row.find(mark.text) != std::string::npos) return mark.name;
  return "other";
}

AttributeRule::AttributeRule() {
  foreground_[7] = foreground_[15] = true;
  background_[0] = background_[4] = true;
}

// As the console takes them: the foreground with its blink bit, the background's low 3 bits.
void AttributeRule::allow_current_colors() {
  // Entries are added and not cleared, so a colour used earlier in the run stays valid after the
  // configuration changes. A text_color of 0x1E sets entry 0x0E.
  foreground_[config.text_color & 0x8F] = foreground_[config.bar_color & 0x8F] = true;
  background_[config.text_background & 7] = background_[config.bar_background & 7] = true;
}

bool AttributeRule::valid(uint8_t attribute) const {
  // Foreground and background are looked up apart, so a mix of two allowed pairs passes too. 0x4F
  // splits into foreground 0x0F and background 4, both set by the constructor.
  return foreground_[attribute & 0x8F] && background_[attribute >> 4 & 7];
}

MonkeyHost::MonkeyHost(ScriptedHost& inner, Random& random, uint64_t key_budget)
    : ForwardingHost(inner),
      script_(inner),
      random_(random),
      key_budget_(key_budget),
      storage_(inner.storage(), config_file_) {
  config_file_.start();
}

std::string MonkeyHost::recent_keys() const {
  std::string text;
  char word[8];
  for (uint16_t key : recent_) {
    std::snprintf(word, sizeof word, "%04X ", key);
    text += word;
  }
  return text;
}

// Keeps the address and not a copy: later checks see what the display holds at that time, and it
// must outlive them.
void MonkeyHost::present(const Display& display) {
  shown_ = &display;
  ForwardingHost::present(display);
}

void MonkeyHost::wait(KeySink& keys, int timeout_ms) {
  check_time();
  // A negative timeout is a blocking key read, the point where the screen should be finished. The
  // checks come before the new key, so a fault is laid to the keys already sent.
  if (timeout_ms < 0) {
    check_now();
    screen_ = shown_ ? screen_name(*shown_) : "other";
    ++screens_[screen_];
    if (hides_cursor(screen_) && shown_->text.cursor_shape != 0x2000)
      throw InvariantBroken("the cursor shows on the " + screen_);
    waits_since_read_ = 0;
    feed_blocking_read();
  } else {
    // Counts delays and polls since the last blocking read, which sets it back to zero; a program
    // stuck in a loop of them would otherwise hang the test.
    if (++waits_since_read_ > most_waits_between_reads)
      throw InvariantBroken("the program runs on without reading a key");
    // A poll with timeout 0 leaves no span for a key to arrive in.
    if (timeout_ms > 0) maybe_key_during(timeout_ms);
  }
  ForwardingHost::wait(keys, timeout_ms);
}

void MonkeyHost::check_now() {
  // Must come before check_screen(), or cells drawn in a colour just chosen would fail.
  attributes_.allow_current_colors();
  check_screen();
  const std::string broken = config_file_.look();
  if (!broken.empty()) throw InvariantBroken(broken);
}

uint16_t MonkeyHost::next_key() {
  // screen_ dates from the last blocking read, so a whole burst is chosen for that screen even if
  // its first key leaves it. Callers make sure that key_budget_ is above 0, since the unsigned
  // count would wrap round.
  const uint16_t key = random_key(random_, screen_);
  --key_budget_;
  ++keys_sent_;
  recent_.push_back(key);
  if (recent_.size() > recent_count) recent_.pop_front();
  return key;
}

// With no keys left the scripted host ends the run at this read.
void MonkeyHost::feed_blocking_read() {
  if (key_budget_ == 0) return;
  if (!happens(random_, burst_chance)) return void(script_.key(next_key()));
  std::vector<uint16_t> burst;
  // The budget can cut a burst short: with 3 keys left and n drawn as 5, it holds 3.
  for (int n = between(random_, 2, 6); n > 0 && key_budget_ > 0; --n) burst.push_back(next_key());
  script_.burst(burst);
}

void MonkeyHost::maybe_key_during(int timeout_ms) {
  if (key_budget_ == 0 || !happens(random_, key_in_delay_chance)) return;
  // The key falls due at any moment of the delay, both ends included: at time 1000 with a timeout
  // of 50, from 1000 to 1050.
  script_.key_at(script_.now() + uint64_t(between(random_, 0, timeout_ms)), next_key());
}

void MonkeyHost::check_time() {
  if (script_.now() < last_now_) throw InvariantBroken("virtual time went back");
  last_now_ = script_.now();
}

void MonkeyHost::check_screen() {
  if (!shown_) return;
  const TextScreen& text = shown_->text;
  // The attribute is the high byte of a cell. Positions are reported from 1, so cell 85 is column
  // 6, row 2.
  for (size_t i = 0; i < text.cells.size(); ++i)
    if (!attributes_.valid(uint8_t(text.cells[i] >> 8)))
      throw InvariantBroken("cell " + std::to_string(i % 80 + 1) + "," +
                            std::to_string(i / 80 + 1) + " has attribute " +
                            std::to_string(text.cells[i] >> 8));
  if (text.cursor_column < 0 || text.cursor_column >= 80 || text.cursor_row < 0 ||
      text.cursor_row >= 25)
    throw InvariantBroken("the cursor is off the screen");
}

}  // namespace hdy::monkey
