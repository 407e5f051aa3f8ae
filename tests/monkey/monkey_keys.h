#pragma once
// Random keys that favour the ones the program acts on, so that a walk reaches deep screens:
// Esc, Enter, the arrows, F1, the menus' hot keys, letters, digits, Y and N, Backspace.
#include <cstdint>
#include <random>
#include <string>

namespace hdy::monkey {

using Random = std::mt19937_64;

// A key for the screen named `screen` (see screen_name): on the Setup list, its closing question
// and its editors the keys that get somewhere come more often.
uint16_t random_key(Random& random, const std::string& screen);

// True with probability `chance`.
bool happens(Random& random, double chance);
// A whole number from `low` to `high`, both included.
int between(Random& random, int low, int high);

}  // namespace hdy::monkey
