/*
 * Shows the machine's display on a text terminal and passes the terminal's keys to the machine. A
 * display is composed into one string, and the kind of screen and version last shown decide
 * whether anything is drawn and whether the terminal is cleared first. A change of kind clears it
 * and invalidates both renderers, since what they drew is gone. Waiting for keys also handles
 * resizes, which present the remembered display again.
 */
#include "host/terminal/terminal_host.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "host/common/bios_keys.h"
#include "host/common/screen_dump.h"
#include "host/terminal/enlarge_request.h"

namespace hdy {

namespace {

const char* environment(const char* name) {
  return std::getenv(name);
}

bool too_small(const tty::Size& size) {
  return size.columns < TextScreen::columns || size.rows < TextScreen::rows;
}

}  // namespace

TerminalHost::TerminalHost()
    : traits_(detect_traits(environment)), cells_(traits_), graphics_(traits_) {
  tty::enter(traits_);
  size_ = tty::size();
  cells_.centre_in(size_.columns, size_.rows);
}

TerminalHost::~TerminalHost() {
  tty::leave();
}

void TerminalHost::present(const Display& display) {
  last_ = &display;
  std::string out;
  compose(display, out);
  tty::write_all(out);
}

void TerminalHost::compose(const Display& display, std::string& out) {
  const Shown wanted = too_small(size_)   ? Shown::too_small
                       : display.graphics ? Shown::graphics
                                          : Shown::text;
  // With the same kind of screen and the same version, `out` stays empty and nothing is written.
  if (wanted == shown_ && display.version == shown_version_) return;
  if (wanted != shown_) clear(out);
  shown_ = wanted;
  shown_version_ = display.version;
  draw(display, out);
}

void TerminalHost::draw(const Display& display, std::string& out) {
  if (shown_ == Shown::too_small)
    out += enlarge_request(size_);
  else if (shown_ == Shown::graphics)
    out += graphics_.render(display.gfx, size_);
  else
    cells_.draw(display.text, out);
}

void TerminalHost::clear(std::string& out) {
  out += "\x1b[0m\x1b[?25l\x1b[2J";
  cells_.invalidate();
  graphics_.invalidate();
}

void TerminalHost::resized() {
  size_ = tty::size();
  cells_.centre_in(size_.columns, size_.rows);
  // No screen ever wants this value, so the next compose clears and draws even though the
  // display's version has not changed.
  shown_ = Shown::nothing;
  if (last_) present(*last_);
}

void TerminalHost::wait(KeySink& keys, int timeout_ms) {
  const uint64_t start = now_ms();
  std::vector<uint16_t> decoded;
  for (;;) {
    // The timeout is worked out anew each round, so a wake that delivers no key does not lengthen
    // the whole wait.
    const tty::Input input = tty::wait_input(poll_timeout(start, timeout_ms));
    if (input.closed) end_process(1);
    // Done before the keys are delivered, so that they are judged by the new size.
    if (input.resized) resized();
    const uint64_t now = now_ms();
    decoder_.feed(input.bytes, now, decoded);
    decoder_.expire(now, decoded);
    if (deliver(decoded, keys)) return;
    if (timeout_ms >= 0 && now >= start + uint64_t(timeout_ms)) return;
  }
}

// Until the caller's time is up, or sooner when a held-back Esc is due.
int TerminalHost::poll_timeout(uint64_t start, int timeout_ms) {
  const auto now = int64_t(now_ms());
  // With start 1000, timeout 50 and now 1030, 20 ms are left; an Esc due at 1040 cuts that to 10.
  // With no timeout (-1) the Esc's 10 ms are taken alone, as the minimum would keep the -1 and
  // wait without end.
  int64_t wait = timeout_ms < 0 ? -1 : std::max<int64_t>(int64_t(start) + timeout_ms - now, 0);
  if (const std::optional<uint64_t> due = decoder_.deadline()) {
    const int64_t until_due = std::max<int64_t>(int64_t(*due) - now, 0);
    wait = wait < 0 ? until_due : std::min(wait, until_due);
  }
  return int(wait);
}

// Keys typed while the screen cannot be shown would act unseen: only Ctrl+C counts then.
bool TerminalHost::deliver(std::vector<uint16_t>& decoded, KeySink& keys) {
  bool delivered = false;
  for (uint16_t key : decoded) {
    if (key == bios::ctrl_c) end_process(0);
    // A dropped key does not count as delivered, so wait goes on until its time is up.
    if (too_small(size_)) continue;
    keys.push(key);
    delivered = true;
  }
  decoded.clear();
  return delivered;
}

uint64_t TerminalHost::now_ms() {
  const auto since = std::chrono::steady_clock::now().time_since_epoch();
  return uint64_t(std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

int64_t TerminalHost::clock_seconds() {
  return int64_t(std::time(nullptr));
}

void TerminalHost::bell() {
  tty::write_all("\a");
}

void TerminalHost::end_process(int status) {
  tty::leave();
  // Written after leave, when the alternate screen is gone, so the text stays on the normal
  // screen.
  if (status != 0 && last_) tty::write_all(screen_dump(last_->text));
  std::exit(status);
}

std::unique_ptr<Host> make_terminal_host() {
  if (!tty::available()) return nullptr;
  // Checked before the host is built, because its constructor takes the terminal over and the
  // message must reach the ordinary screen.
  if (!detect_traits(environment).addressable) {
    std::fputs(
        "handory: this terminal cannot place its cursor (TERM is dumb or unset); "
        "run Handory in a terminal such as xterm, or set TERM\n",
        stderr);
    std::exit(1);
  }
  return std::make_unique<TerminalHost>();
}

}  // namespace hdy
