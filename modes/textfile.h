#pragma once
// The Textfile entry's text and its spelling.

namespace hdy {

// Shows modes_state.text_buffer character by character, display_ms each, until its end or Esc.
void spell_text();

}  // namespace hdy
