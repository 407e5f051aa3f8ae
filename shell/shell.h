#pragma once
// Start-up, the main menu loop and the orderly exit.
namespace hdy {

void startup();
[[noreturn]] void main_menu();
[[noreturn]] void exit_program();

}  // namespace hdy
