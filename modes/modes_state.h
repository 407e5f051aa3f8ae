#pragma once
// The modes' program-wide values, one instance, zero at power-on: the Textfile entry's text and
// the quiz's pseudo-random generator.
#include <cstdint>

namespace hdy {

struct ModesState {
  // The text read from the file, ended by a zero byte: at most 3999 characters.
  char text_buffer[4000]{};
  uint32_t random_state = 0;
};

extern ModesState modes_state;

}  // namespace hdy
