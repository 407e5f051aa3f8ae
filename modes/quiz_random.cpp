#include "modes/quiz_random.h"

namespace hdy {

namespace {

uint32_t random_state;

}  // namespace

void seed_random(uint16_t seed) {
  random_state = seed;
}

// A linear congruential generator whose upper bits are the value: the low bits of such a
// generator repeat too soon.
int next_random() {
  random_state = random_state * 1103515245u + 12345u;
  return int(random_state >> 16 & 0x7FFF);
}

}  // namespace hdy
