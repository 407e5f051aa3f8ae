#pragma once
// Key input shared by the screens: one key per wait, typed-ahead keys dropped.

namespace hdy {

// Discards every key already waiting, so keys typed ahead never carry into the next screen.
void drain_keys();
// One key by getch, then drain_keys: one key is taken per wait.
int getch_drained();

}  // namespace hdy
