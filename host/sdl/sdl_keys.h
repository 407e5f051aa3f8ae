#pragma once
// The PC keyboard seen through SDL: a key press becomes the word the keyboard BIOS hands out
// (scan code set 1 in the high byte, ASCII or 0 in the low byte), for the US layout, from the
// key's physical position and the modifiers and lock states held with it.
#include <SDL_keycode.h>

#include <cstdint>

namespace hdy {

// 0 when the BIOS gives nothing for this key and modifiers (a lone modifier, an unknown key,
// a host key).
uint16_t bios_key_for(SDL_Scancode key, uint16_t modifiers);

// Keys the window host keeps for itself; they never reach the program.
enum class HostKey { none, screenshot, toggle_fullscreen };
HostKey host_key_for(SDL_Scancode key, uint16_t modifiers);

}  // namespace hdy
