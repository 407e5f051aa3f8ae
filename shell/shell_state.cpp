#include "shell/shell_state.h"

namespace hdy {

ShellState shell_state;

}  // namespace hdy
