// Help: two fixed pages on the text screen, each closed by one key.
#include <span>

#include "modes/modes.h"
#include "textui/console/console.h"
#include "textui/cursor.h"
#include "textui/drain_keys.h"
#include "textui/textui_state.h"
#include "textui/write_at.h"

namespace hdy {

namespace {

// `row` counts from 1 within the window set by help_screens(); show_page() writes each text from
// column 1, so the leading space in the strings is the margin.
struct HelpLine {
  int row;
  const char* text;
};

constexpr const char* credits_line =
    "Handory  -  by the Handory project  -  (c) 2026 Handory project";

// Rows are given outright, so a skipped number such as 6 stays blank. Rows 2 and 25 belong to
// show_page().
constexpr HelpLine page_one[] = {
    {4, " Letters:     Press a key, see the sign for that letter."},
    {5, "              (Letters A - Z.  Numbers 1 - 9.)"},
    {7, " Words:       Type a word(s) followed by <ENTER> and see the finger spelling."},
    {9, " Textfile:    View text file specified in Setup via finger spelling."},
    {10, "              Textfile should be in the current directory."},
    {12, " Quiz:        Program displays a letter for you to identify."},
    {13, "              'Beeps' until you get it right."},
    {15, " Dictionary:  Use arrow keys to highlight words.  Then press <ENTER>"},
    {16, "              to view the sign for that word."},
    {18, " Setup:       Configure the program to your preferences."},
};

constexpr HelpLine page_two[] = {
    {4, " Help:        View help file. (You are here)."},
    {6, " Exit:        Quit and return to DOS."},
    {8, " ESC:         Quit from within any selection."},
    {12, " To return Handory to its"},
    {13, " default configuration, delete the file HDY.CFG."},
    {18, " Handory"},
    {19, " (c) 2026 Handory project, free software"},
    {20, " A finger spelling tutor for the PC screen"},
    {21, " Tel. (none)"},
};

// One page; the key that closes it takes every key typed ahead with it, so none skips a page.
void show_page(std::span<const HelpLine> lines) {
  // Clearing comes first because the pages use different rows: page one's row 5 would otherwise
  // remain on page two.
  clrscr();
  write_at(4, 2, credits_line);
  for (const HelpLine& line : lines) write_at(1, line.row, line.text);
  write_at(4, 25, "Press any key to continue...");
  getch_drained();
}

}  // namespace

void help_screens() {
  set_cursor_shape(hidden_cursor_shape);
  // The window must span the full 80 by 25 screen before a page is drawn, since the key prompt
  // goes on row 25.
  window(1, 1, 80, 25);
  show_page(page_one);
  show_page(page_two);
  // The shape comes from the shared state, not from a value read here, so it must be saved there
  // before Help opens.
  set_cursor_shape(textui_state.saved_cursor_shape);
  clrscr();
}

}  // namespace hdy
