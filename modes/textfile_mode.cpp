// Textfile: the configured text file, read on the text screen, then finger-spelled.
#include <string>
#include <vector>

#include "config/config.h"
#include "config/config_colors.h"
#include "machine/machine.h"
#include "modes/modes.h"
#include "modes/modes_state.h"
#include "modes/textfile.h"
#include "render/graphics/graphics.h"
#include "render/sign_screen.h"
#include "textui/error_box.h"

namespace hdy {

namespace {

constexpr int carriage_return = 13, ctrl_z = 26;

constexpr size_t chunk_size = 4096;

// Adds a chunk of a DOS text file to the buffer, carriage returns dropped; false once Ctrl-Z ends
// the text or the buffer is full.
bool take_text(const std::vector<uint8_t>& chunk, size_t& length) {
  for (const uint8_t c : chunk) {
    if (c == ctrl_z || length + 1 >= sizeof modes_state.text_buffer) return false;
    if (c != carriage_return) modes_state.text_buffer[length++] = char(c);
  }
  return true;
}

// False when there is no such file (found whatever the case of its name). The rest of a file longer
// than the buffer is not read.
bool read_text() {
  const std::string name = text_file_name();
  auto chunk = machine_storage().read_file(name, 0, chunk_size);
  if (!chunk) return false;
  size_t length = 0;
  for (uint64_t offset = 0; take_text(chunk->bytes, length) && chunk->bytes.size() == chunk_size;) {
    offset += chunk_size;
    chunk = machine_storage().read_file(name, offset, chunk_size);
    if (!chunk) break;
  }
  modes_state.text_buffer[length] = '\0';
  return true;
}

void report_missing_file() {
  show_error_box("Error:  Text file not found.", "Be sure text file is in current directory.",
                 color_pairs().normal);
}

}  // namespace

void textfile_mode() {
  if (!read_text()) return report_missing_file();
  enter_graphics();
  spell_text();
  closegraph();
}

}  // namespace hdy
