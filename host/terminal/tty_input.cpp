/*
 * Waits on the keyboard and the signal handlers' wake pipe together, so a resize ends the wait
 * just as a key does.
 */
#include <poll.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "host/terminal/tty.h"
#include "host/terminal/tty_internal.h"

namespace hdy::tty {

namespace {

void drain(int fd) {
  std::array<char, 64> sink{};
  while (::read(fd, sink.data(), sink.size()) > 0) {
  }
}

void read_keys(Input& input) {
  std::array<char, 4096> buffer{};
  const ssize_t n = ::read(STDIN_FILENO, buffer.data(), buffer.size());
  if (n > 0)
    input.bytes.assign(buffer.data(), size_t(n));
  else if (n == 0 || (errno != EINTR && errno != EAGAIN))
    input.closed = true;
}

}  // namespace

Input wait_input(int timeout_ms) {
  std::array<pollfd, 2> fds = {{{STDIN_FILENO, POLLIN, 0}, {detail::wake_fd(), POLLIN, 0}}};
  Input input;
  const int ready = ::poll(fds.data(), fds.size(), timeout_ms);
  // Emptied before the flag is read: in the other order, a resize between the two would lose its
  // wake byte and go unnoticed until something else ended a wait.
  if (ready > 0 && (fds[1].revents & POLLIN) != 0) drain(fds[1].fd);
  input.resized = detail::take_resized();
  // The flag is read even when poll fails, as it does when a signal interrupts it.
  if (ready <= 0) return input;
  if ((fds[0].revents & POLLIN) != 0)
    read_keys(input);
  else if ((fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) != 0)
    input.closed = true;
  return input;
}

}  // namespace hdy::tty
