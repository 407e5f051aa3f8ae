#pragma once
// The codes HDY.CFG stores. A file may hold any other value: the program keeps it as it is, Setup
// shows it as a number, and the sign screens treat it as no known choice.
#include <cstdint>

namespace hdy {

// The graphics adapter, by the graphics library's driver number (CGA < EGA < VGA).
enum class AdapterCode : int16_t { cga = 1, ega = 3, vga = 9 };
// How Words spells: one hand at a time, or the whole word at once.
enum class WordsSetting : int16_t { one_hand = 1, more_than_one = 2 };
enum class HandSide : int16_t { right = 0, left = 1 };

}  // namespace hdy
