#include "modes/modes_state.h"

namespace hdy {

ModesState modes_state;

}  // namespace hdy
