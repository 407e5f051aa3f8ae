#pragma once
// Between the terminal's set-up and its signal handlers.

namespace hdy::tty::detail {

// Both are async-signal-safe: they only write prepared bytes and set the terminal's modes.
void restore_now() noexcept;
void retake_now() noexcept;

// Handlers for resizes, stops, the ending signals and crashes.
void install_signal_handlers();
// A descriptor that becomes readable when a handler has news (a resize, a return from a stop).
int wake_fd();
// Whether the size changed, or the terminal came back, since the last call.
bool take_resized();

}  // namespace hdy::tty::detail
