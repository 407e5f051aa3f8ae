/*
 * Switches the terminal to raw mode and the alternate screen, and back, through two functions that
 * signal handlers call too. enter saves the modes and prepares the bytes for giving back before it
 * installs the handlers, so these find everything ready. `owned` spans enter to leave, while
 * `taken` tells whether our modes are set right now: a stop clears only `taken`, which lets a
 * continue take the terminal again.
 */
#include "host/terminal/tty.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>

#include "host/terminal/tty_internal.h"

namespace hdy::tty {

namespace {

// Alternate screen, no autowrap (the last column must not scroll), bracketed paste, cleared.
constexpr std::string_view take_sequence = "\x1b[?1049h\x1b[?7l\x1b[?2004h\x1b[0m\x1b[2J";
constexpr std::string_view kitty_delete = "\x1b_Ga=d\x1b\\";
constexpr std::string_view give_back_start = "\x1b[0m\x1b[?2004l\x1b[?7h\x1b[?25h";
constexpr std::string_view decscusr_default = "\x1b[0 q";
constexpr std::string_view linux_cursor_default = "\x1b[?0c";
constexpr std::string_view give_back_end = "\x1b[?1049l";

// Prepared before the handlers can run, so they only copy bytes.
termios saved_modes{};
termios raw_modes{};
std::array<char, 96> give_back{};
// Both cursor endings are counted though only one is copied, so the buffer fits for any traits and
// append_give_back needs no check of its own.
static_assert(kitty_delete.size() + give_back_start.size() + decscusr_default.size() +
                  linux_cursor_default.size() + give_back_end.size() <=
              give_back.size());
size_t give_back_length = 0;
volatile std::sig_atomic_t owned = 0;  // from enter to leave
volatile std::sig_atomic_t taken = 0;  // our modes and screen are set

void raw_write(std::string_view bytes) noexcept {
  const char* p = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    const ssize_t n = ::write(STDOUT_FILENO, p, left);
    // An interrupted write is tried again and a partial one goes on where it ended; any other
    // failure drops the rest rather than loop forever.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    p += n;
    left -= size_t(n);
  }
}

void append_give_back(std::string_view part) {
  std::memcpy(give_back.data() + give_back_length, part.data(), part.size());
  give_back_length += part.size();
}

void prepare_give_back(const TerminalTraits& traits) {
  give_back_length = 0;
  // Images are deleted while the alternate screen is still up; leaving that screen comes last.
  if (traits.pixels == PixelMode::kitty) append_give_back(kitty_delete);
  append_give_back(give_back_start);
  append_give_back(traits.cursor == CursorStyle::linux_console ? linux_cursor_default
                                                               : decscusr_default);
  append_give_back(give_back_end);
}

termios make_raw(termios modes) {
  modes.c_iflag &= ~tcflag_t(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
  // Without output processing a newline no longer returns to the first column, so whatever is
  // drawn must place the cursor itself.
  modes.c_oflag &= ~tcflag_t(OPOST);
  modes.c_lflag &= ~tcflag_t(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  modes.c_cflag = (modes.c_cflag & ~tcflag_t(CSIZE | PARENB)) | CS8;
  // A read returns as soon as one byte is there; timeouts are left to poll.
  modes.c_cc[VMIN] = 1;
  modes.c_cc[VTIME] = 0;
  return modes;
}

}  // namespace

namespace detail {

void restore_now() noexcept {
  if (!taken) return;
  taken = 0;
  raw_write(std::string_view(give_back.data(), give_back_length));
  ::tcsetattr(STDIN_FILENO, TCSADRAIN, &saved_modes);
}

// Whatever was done to the terminal meanwhile (a stop we never saw, a shell that set its own
// modes), ours are set again.
void retake_now() noexcept {
  // A continue that arrives after leave must not take the terminal again.
  if (!owned) return;
  ::tcsetattr(STDIN_FILENO, TCSADRAIN, &raw_modes);
  raw_write(take_sequence);
  taken = 1;
}

}  // namespace detail

bool available() {
  return ::isatty(STDIN_FILENO) == 1 && ::isatty(STDOUT_FILENO) == 1;
}

void enter(const TerminalTraits& traits) {
  ::tcgetattr(STDIN_FILENO, &saved_modes);
  raw_modes = make_raw(saved_modes);
  prepare_give_back(traits);
  detail::install_signal_handlers();
  owned = 1;
  detail::retake_now();
}

void leave() {
  // Cleared before the restore: a continue arriving between the two steps would otherwise retake
  // the terminal, and leave would return with it taken.
  owned = 0;
  detail::restore_now();
}

void write_all(std::string_view bytes) {
  raw_write(bytes);
}

Size size() {
  winsize ws{};
  // An unknown size becomes the defaults of Size, 80 x 25 with no cell pixels.
  if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) != 0 || ws.ws_col == 0 || ws.ws_row == 0) return {};
  Size s{ws.ws_col, ws.ws_row, 0, 0};
  if (ws.ws_xpixel > 0 && ws.ws_ypixel > 0) {
    // Whole pixels only: 1285 pixels over 160 columns give 8.
    s.cell_width = ws.ws_xpixel / ws.ws_col;
    s.cell_height = ws.ws_ypixel / ws.ws_row;
  }
  return s;
}

}  // namespace hdy::tty
