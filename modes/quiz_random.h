#pragma once
// The quiz's pseudo-random generator: values 0 to 32767, the same run from the same seed.
#include <cstdint>

namespace hdy {

constexpr int random_range = 32768;

void seed_random(uint16_t seed);
int next_random();

}  // namespace hdy
