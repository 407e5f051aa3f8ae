/*
 * Translates an SDL scancode and its modifier bits in two separate ways: into the word for the
 * program, or into an action the host takes itself. For the word, the scancode is first turned
 * into a PcKey, by a run of consecutive keys or else by the table, the bits into PcModifiers, and
 * pc_key_word joins the two. The host keys are compared directly with the scancode. No state is
 * kept between calls, so the result depends on the arguments alone.
 */
#include "host/sdl/sdl_keys.h"

#include <algorithm>
#include <iterator>
#include <tuple>
#include <utility>

#include "host/common/pc_keyboard.h"

namespace hdy {

namespace {

using K = PcKey;

// SDL names keys by their physical place, as the PC's scan codes do.
constexpr std::pair<SDL_Scancode, PcKey> key_column[] = {
    {SDL_SCANCODE_ESCAPE, K::escape},
    {SDL_SCANCODE_MINUS, K::minus},
    {SDL_SCANCODE_EQUALS, K::equals},
    {SDL_SCANCODE_BACKSPACE, K::backspace},
    {SDL_SCANCODE_TAB, K::tab},
    {SDL_SCANCODE_LEFTBRACKET, K::left_bracket},
    {SDL_SCANCODE_RIGHTBRACKET, K::right_bracket},
    {SDL_SCANCODE_RETURN, K::enter},
    {SDL_SCANCODE_SEMICOLON, K::semicolon},
    {SDL_SCANCODE_APOSTROPHE, K::apostrophe},
    {SDL_SCANCODE_GRAVE, K::grave},
    {SDL_SCANCODE_BACKSLASH, K::backslash},
    {SDL_SCANCODE_NONUSBACKSLASH, K::backslash},
    {SDL_SCANCODE_COMMA, K::comma},
    {SDL_SCANCODE_PERIOD, K::period},
    {SDL_SCANCODE_SLASH, K::slash},
    {SDL_SCANCODE_SPACE, K::space},
    {SDL_SCANCODE_HOME, K::home},
    {SDL_SCANCODE_UP, K::up},
    {SDL_SCANCODE_PAGEUP, K::page_up},
    {SDL_SCANCODE_LEFT, K::left},
    {SDL_SCANCODE_RIGHT, K::right},
    {SDL_SCANCODE_END, K::end},
    {SDL_SCANCODE_DOWN, K::down},
    {SDL_SCANCODE_PAGEDOWN, K::page_down},
    {SDL_SCANCODE_INSERT, K::insert},
    {SDL_SCANCODE_DELETE, K::del},
    {SDL_SCANCODE_KP_DIVIDE, K::kp_divide},
    {SDL_SCANCODE_KP_MULTIPLY, K::kp_multiply},
    {SDL_SCANCODE_KP_MINUS, K::kp_minus},
    {SDL_SCANCODE_KP_PLUS, K::kp_plus},
    {SDL_SCANCODE_KP_ENTER, K::kp_enter},
    {SDL_SCANCODE_KP_7, K::kp_7},
    {SDL_SCANCODE_KP_8, K::kp_8},
    {SDL_SCANCODE_KP_9, K::kp_9},
    {SDL_SCANCODE_KP_4, K::kp_4},
    {SDL_SCANCODE_KP_5, K::kp_5},
    {SDL_SCANCODE_KP_6, K::kp_6},
    {SDL_SCANCODE_KP_1, K::kp_1},
    {SDL_SCANCODE_KP_2, K::kp_2},
    {SDL_SCANCODE_KP_3, K::kp_3},
    {SDL_SCANCODE_KP_0, K::kp_0},
    {SDL_SCANCODE_KP_PERIOD, K::kp_period},
};

// Letters, digits and function keys lie in the same order in SDL's numbering and ours.
PcKey in_run(SDL_Scancode key, SDL_Scancode first, SDL_Scancode last, PcKey first_pc) {
  // Both ends belong to the run; none tells pc_key to try the next one.
  if (key < first || key > last) return PcKey::none;
  // The offset carries over, so PcKey must keep each run unbroken: SDL_SCANCODE_C is two past A
  // and becomes the value two past K::a.
  return PcKey(int(first_pc) + (key - first));
}

PcKey pc_key(SDL_Scancode key) {
  // SDL puts 0 after 9, so the digit run goes from 1 to 0 and the zero key must be the ninth after
  // K::digit1.
  for (const auto& [first, last, first_pc] : {std::tuple{SDL_SCANCODE_A, SDL_SCANCODE_Z, K::a},
                                              std::tuple{SDL_SCANCODE_1, SDL_SCANCODE_0, K::digit1},
                                              std::tuple{SDL_SCANCODE_F1, SDL_SCANCODE_F12, K::f1}})
    if (const PcKey found = in_run(key, first, last, first_pc); found != PcKey::none) return found;
  // Keys outside the runs are few enough for a linear search; a key with no row, such as a lone
  // Shift, ends as none.
  const auto* it = std::find_if(std::begin(key_column), std::end(key_column),
                                [key](const auto& row) { return row.first == key; });
  return it == std::end(key_column) ? PcKey::none : it->second;
}

// KMOD_SHIFT, KMOD_CTRL and KMOD_ALT each join a left and a right bit, so a nonzero test accepts
// either side, where a test for equality would ask for both.
bool held(uint16_t modifiers, SDL_Keymod which) {
  return (modifiers & which) != 0;
}

PcModifiers pc_modifiers(uint16_t modifiers) {
  const bool shift = held(modifiers, KMOD_SHIFT);
  // Shift reverses Num Lock for the keypad: the last value is true with just one of the two, and
  // false with both or neither.
  return {shift, held(modifiers, KMOD_CTRL), held(modifiers, KMOD_ALT), held(modifiers, KMOD_CAPS),
          held(modifiers, KMOD_NUM) != shift};
}

}  // namespace

uint16_t bios_key_for(SDL_Scancode key, uint16_t modifiers) {
  return pc_key_word(pc_key(key), pc_modifiers(modifiers));
}

HostKey host_key_for(SDL_Scancode key, uint16_t modifiers) {
  if (key == SDL_SCANCODE_PRINTSCREEN) return HostKey::screenshot;
  // Desktops often take PrintScreen for themselves; Ctrl+F12 is one they leave alone.
  if (key == SDL_SCANCODE_F12 && held(modifiers, KMOD_CTRL)) return HostKey::screenshot;
  const bool enter = key == SDL_SCANCODE_RETURN || key == SDL_SCANCODE_KP_ENTER;
  // Other modifiers are not looked at, so Ctrl+Alt+Enter toggles full screen too.
  if (enter && held(modifiers, KMOD_ALT)) return HostKey::toggle_fullscreen;
  return HostKey::none;
}

}  // namespace hdy
