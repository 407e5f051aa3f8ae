#pragma once
// Start-up, the main menu loop and the orderly exit.
#include <cstdint>

namespace hdy {

extern int16_t detected_driver;  // 1 CGA (also MCGA), 3 EGA, 9 VGA, -1 none usable
extern int16_t detected_mode;
extern int16_t myfont_id;
extern int16_t small_font_id;
extern int16_t main_selection;

void startup();
[[noreturn]] void main_menu();
[[noreturn]] void exit_program();
// Clears the screen, writes the message and ends the process with status 1.
[[noreturn]] void fatal_error(const char* message);

}  // namespace hdy
