#include "textui/textui_state.h"

namespace hdy {

TextuiState textui_state;

}  // namespace hdy
