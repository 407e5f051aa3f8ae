#include "modes/quiz_random.h"

#include "modes/modes_state.h"

namespace hdy {

void seed_random(uint16_t seed) {
  modes_state.random_state = seed;
}

// A linear congruential generator whose upper bits are the value: the low bits of such a
// generator repeat too soon.
int next_random() {
  modes_state.random_state = modes_state.random_state * 1103515245u + 12345u;
  return int(modes_state.random_state >> 16 & 0x7FFF);
}

}  // namespace hdy
