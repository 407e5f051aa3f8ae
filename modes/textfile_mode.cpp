// Textfile: the configured text file, read on the text screen, then finger-spelled.
#include <cstdio>
#include <cstring>

#include "config/config.h"
#include "machine/files.h"
#include "textui/drain_keys.h"
#include "modes/modes.h"
#include "modes/textfile.h"
#include "render/graphics/graphics.h"
#include "render/sign_screen.h"
#include "textui/box.h"
#include "textui/console/console.h"

namespace hdy {

char text_buffer[4000];

namespace {

constexpr int carriage_return = 13, ctrl_z = 26;

// Found whatever the case of its name; a 12-character name fills the field without terminator.
std::FILE* open_text_file() {
  char name[sizeof config.text_file_name + 1] = {};
  std::memcpy(name, config.text_file_name, sizeof config.text_file_name);
  const auto found = find_file(name);
  return found ? std::fopen(found->c_str(), "rb") : nullptr;
}

// Read as a DOS text file: carriage returns dropped, Ctrl-Z ends it; the rest of a file longer
// than the buffer is not read.
void read_text(std::FILE* file) {
  size_t length = 0;
  for (int c; length + 1 < sizeof text_buffer && (c = std::fgetc(file)) != EOF && c != ctrl_z;)
    if (c != carriage_return) text_buffer[length++] = char(c);
  text_buffer[length] = '\0';
}

void report_missing_file() {
  open_box(16, 5, 65, 14, 1);
  gotoxy(3, 3);
  cputs("Error:  Text file not found.");
  gotoxy(3, 4);
  cputs("Be sure text file is in current directory.");
  gotoxy(3, 7);
  cputs("Press any key to continue...");
  use_normal_colors();
  getch_drained();
}

}  // namespace

void textfile_mode() {
  std::FILE* file = open_text_file();
  if (!file) return report_missing_file();
  read_text(file);
  std::fclose(file);
  enter_graphics();
  spell_text();
  closegraph();
}

}  // namespace hdy
