#pragma once
// The Textfile entry's text and its spelling.

namespace hdy {

// The text read from the file, ended by a zero byte: at most 3999 characters.
extern char text_buffer[4000];

// Shows text_buffer character by character, display_ms each, until its end or Esc.
void spell_text();

}  // namespace hdy
