#pragma once
// Start-up, the main menu loop and the orderly exit.
#include <cstdint>

namespace hdy {

extern int16_t main_selection;

void startup();
[[noreturn]] void main_menu();
[[noreturn]] void exit_program();

}  // namespace hdy
