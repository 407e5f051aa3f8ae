#pragma once
// The host for a text terminal: the text screen as coloured UTF-8 cells, graphics screens
// as symbol cells (or images through chafa), keys from the terminal's escape sequences, the
// bell as BEL.
#include <memory>
#include <vector>

#include "host/common/posix_storage.h"
#include "host/terminal/cell_renderer.h"
#include "host/terminal/graphics_view.h"
#include "host/terminal/key_decoder.h"
#include "host/terminal/terminal_traits.h"
#include "host/terminal/tty.h"
#include "machine/port.h"

namespace hdy {

class TerminalHost final : public Host {
 public:
  // Takes the terminal on standard input and output; the destructor gives it back.
  TerminalHost();
  ~TerminalHost() override;
  TerminalHost(const TerminalHost&) = delete;
  TerminalHost& operator=(const TerminalHost&) = delete;

  void present(const Display& display) override;
  void wait(KeySink& keys, int timeout_ms) override;
  uint64_t now_ms() override;
  int64_t clock_seconds() override;
  void bell() override;
  Adapter adapter() override { return Adapter::vga; }
  Storage& storage() override { return storage_; }
  [[noreturn]] void end_process(int status) override;

 private:
  // What the terminal shows: a screen, or the request to enlarge it.
  enum class Shown { nothing, text, graphics, too_small };

  void compose(const Display& display, std::string& out);
  void draw(const Display& display, std::string& out);
  void clear(std::string& out);
  void resized();
  int poll_timeout(uint64_t start, int timeout_ms);
  // Whether any key went to `keys`.
  bool deliver(std::vector<uint16_t>& decoded, KeySink& keys);

  PosixStorage storage_;
  TerminalTraits traits_;
  CellRenderer cells_;
  GraphicsView graphics_;
  KeyDecoder decoder_;
  tty::Size size_;
  Shown shown_ = Shown::nothing;
  uint64_t shown_version_ = 0;
  // The machine's display, which lives as long as the program: drawn again on a resize, and
  // its text kept on the terminal when the program ends with an error.
  const Display* last_ = nullptr;
};

// The terminal host, or nothing when standard input and output are not both a terminal.
std::unique_ptr<Host> make_terminal_host();

}  // namespace hdy
