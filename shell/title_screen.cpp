/*
 * Writes a fixed table of lines at their screen positions. Rows 5 to 14 stay empty, because the
 * main menu opens its box there.
 */
#include "shell/title_screen.h"

#include "textui/console/console.h"

namespace hdy {

namespace {

struct TitleLine {
  int column, row;
  const char* text;
};
constexpr TitleLine title_lines[] = {
    {20, 2, "**  Handory  **"},
    {39, 16, "by"},
    {34, 17, "the Handory project"},
    {25, 19, "(c) 2026 Handory project, free software"},
    {25, 20, "A finger spelling tutor for the PC screen"},
    {25, 21, "Tel. (none)"},
    {18, 24, "Use arrow keys to select, then press <ENTER>."},
};

}  // namespace

// gotoxy counts from the window's corner, so the caller must have set the full-screen window
// first.
void draw_title_screen() {
  for (const TitleLine& line : title_lines) {
    gotoxy(line.column, line.row);
    cputs(line.text);
  }
}

}  // namespace hdy
