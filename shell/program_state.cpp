#include "shell/program_state.h"

#include "config/config.h"
#include "dictionary/dict_state.h"
#include "machine/machine.h"
#include "modes/modes_state.h"
#include "render/graphics/graphics.h"
#include "render/render_state.h"
#include "shell/shell_state.h"
#include "textui/console/console.h"
#include "textui/textui_state.h"

namespace hdy {

namespace {

void reset_all_but_the_machine() {
  console_reset();
  graphics_reset();
  reset_program_state();
}

}  // namespace

// Each floor keeps all it holds between calls in its one value, so a fresh value of each floor's
// is the whole program as loaded.
void reset_program_state() {
  textui_state = TextuiState{};
  config = Config{};
  render_state = RenderState{};
  modes_state = ModesState{};
  dict_state = DictState{};
  shell_state = ShellState{};
}

void power_on(Host& host) {
  machine_attach(host);
  reset_all_but_the_machine();
}

void power_off() {
  machine_detach();
  reset_all_but_the_machine();
}

}  // namespace hdy
