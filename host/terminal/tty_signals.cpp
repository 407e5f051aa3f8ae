// Every signal that ends or stops the process gives the terminal back first, and an ending one
// then ends it as it would have (the parent sees 128 + its number); a continue takes the terminal
// again, whatever stopped us. A resize and a continue wake the input wait through a pipe.
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdlib>

#include "host/terminal/tty.h"
#include "host/terminal/tty_internal.h"

namespace hdy::tty::detail {

namespace {

std::array<int, 2> wake_pipe = {-1, -1};
volatile std::sig_atomic_t resized = 0;
void (*volatile ending_hook)(int) = nullptr;

// Every signal whose default action ends the process, but the crashes below and the real-time
// signals, which are numbered at run time.
constexpr std::array ending_signals = {SIGHUP,    SIGINT,  SIGQUIT, SIGTRAP,   SIGUSR1, SIGUSR2,
                                       SIGPIPE,   SIGALRM, SIGTERM, SIGSTKFLT, SIGXCPU, SIGXFSZ,
                                       SIGVTALRM, SIGPROF, SIGIO,   SIGPWR,    SIGSYS};

constexpr std::array<int, 5> crash_signals = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
// What ran before us (a sanitizer's report, or the default core dump), run after us.
std::array<struct sigaction, crash_signals.size()> previous_crash{};

// Room for the handlers when a stack overflow is what went wrong.
std::array<char, 64 * 1024> alternate_stack{};

void wake() noexcept {
  resized = 1;
  const char byte = 'w';
  [[maybe_unused]] const ssize_t n = ::write(wake_pipe[1], &byte, 1);
}

void on_resize(int) {
  wake();
}

// Raw mode delivers Ctrl+C as a key; a SIGINT comes from elsewhere and ends the process as any
// other ending signal does, never as the user's Exit.
void on_ending(int sig) {
  restore_now();
  if (ending_hook) ending_hook(sig);
  std::signal(sig, SIG_DFL);
  // Blocked while its handler runs: it ends the process as the handler returns.
  std::raise(sig);
}

void on_stop(int) {
  restore_now();
  std::signal(SIGTSTP, SIG_DFL);
  // Blocked while its handler runs, the stop would wait for us to return; it must come now.
  sigset_t stop{};
  sigemptyset(&stop);
  sigaddset(&stop, SIGTSTP);
  ::sigprocmask(SIG_UNBLOCK, &stop, nullptr);
  std::raise(SIGTSTP);
  // Continued, or never stopped (a process group without a shell to continue it): take the
  // terminal again and draw everything anew.
  std::signal(SIGTSTP, on_stop);
  retake_now();
  wake();
}

// Stopped by a signal we could not see (SIGSTOP, SIGTTIN), the terminal was left as it was and
// the shell may have set its own modes since.
void on_continue(int) {
  retake_now();
  wake();
}

// A fault returns to the faulting instruction, which then meets the previous handler; a crash
// signal sent by raise or kill is sent again to reach it.
void on_crash(int sig, siginfo_t* info, void*) {
  restore_now();
  for (size_t i = 0; i < crash_signals.size(); ++i)
    if (crash_signals[i] == sig) ::sigaction(sig, &previous_crash[i], nullptr);
  if (info->si_code <= 0) std::raise(sig);
}

void handle(int sig, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  ::sigaction(sig, &action, nullptr);
}

// A signal the process was started ignoring (nohup, a background job's SIGINT) stays ignored.
void handle_unless_ignored(int sig, void (*handler)(int)) {
  struct sigaction current {};
  if (::sigaction(sig, nullptr, &current) == 0 && current.sa_handler == SIG_IGN) return;
  handle(sig, handler);
}

void handle_endings() {
  for (int sig : ending_signals) handle_unless_ignored(sig, on_ending);
  for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) handle_unless_ignored(sig, on_ending);
}

void make_wake_pipe() {
  if (wake_pipe[0] >= 0 || ::pipe(wake_pipe.data()) != 0) return;
  for (int fd : wake_pipe) ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
}

void use_alternate_stack() {
  stack_t current{};
  if (::sigaltstack(nullptr, &current) == 0 && (current.ss_flags & SS_DISABLE) == 0) return;
  stack_t ours{};
  ours.ss_sp = alternate_stack.data();
  ours.ss_size = alternate_stack.size();
  ::sigaltstack(&ours, nullptr);
}

void handle_crashes() {
  use_alternate_stack();
  for (size_t i = 0; i < crash_signals.size(); ++i) {
    struct sigaction action {};
    action.sa_sigaction = on_crash;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    ::sigaction(crash_signals[i], &action, &previous_crash[i]);
  }
}

}  // namespace

void install_signal_handlers() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  make_wake_pipe();
  handle(SIGWINCH, on_resize);
  handle_endings();
  handle(SIGTSTP, on_stop);
  handle(SIGCONT, on_continue);
  handle_crashes();
}

int wake_fd() {
  return wake_pipe[0];
}

bool take_resized() {
  if (!resized) return false;
  resized = 0;
  return true;
}

}  // namespace hdy::tty::detail

namespace hdy::tty {

void on_ending_signal(void (*hook)(int signal)) {
  detail::ending_hook = hook;
}

}  // namespace hdy::tty
