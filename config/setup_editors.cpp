#include <cstdlib>
#include <cstring>

#include "config/config.h"
#include "config/display_time.h"
#include "config/setup_box.h"
#include "config/setup_parts.h"
#include "textui/console/console.h"
#include "textui/drain_keys.h"
#include "textui/keys.h"
#include "textui/write_at.h"

namespace hdy {

namespace {

struct FieldRules {
  int limit;
  bool (*allowed)(int c);
  bool drops_extended_keys;  // a zero byte discards what waits, the scan code included
};

struct Field {
  char text[13];
  int length;
};

bool is_digit(int c) {
  return c >= '0' && c <= '9';
}
bool is_time_character(int c) {
  return is_digit(c) || c == '.';
}
bool is_file_name_character(int c) {
  return is_digit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '.';
}

constexpr FieldRules file_name_rules{12, is_file_name_character, true};
constexpr FieldRules hand_size_rules{2, is_digit, false};
constexpr FieldRules display_time_rules{4, is_time_character, false};

void erase_last(Field& field) {
  if (field.length == 0) return;
  --field.length;
  gotoxy(wherex() - 1, wherey());
  putch(' ');
  gotoxy(wherex() - 1, wherey());
}

void append(Field& field, const FieldRules& rules, int c) {
  if (field.length >= rules.limit || !rules.allowed(c)) return;
  field.text[field.length++] = char(c);
  putch(c);
}

// Reads keys until Enter ends a text of at least one character (true) or Esc (false). Only
// accepted characters are echoed.
bool read_field(Field& field, const FieldRules& rules) {
  field = Field{};
  for (;;) {
    const int c = getch();
    if (c == key_esc) return false;
    if (c == key_enter && field.length > 0) return true;
    if (c == key_backspace)
      erase_last(field);
    else if (c == 0 && rules.drops_extended_keys)
      drain_keys();
    else
      append(field, rules, c);
  }
}

bool store_text_file_name(const Field& field) {
  // A 12-character name fills the field without a terminator; nothing after it is touched.
  std::memcpy(config.text_file_name, field.text, size_t(field.length));
  if (field.length < file_name_rules.limit) config.text_file_name[field.length] = '\0';
  return true;
}

bool store_hand_size(const Field& field) {
  const int size = std::atoi(field.text);
  if (size < 1 || size > 12) return false;
  config.hand_size = int16_t(size);
  return true;
}

bool store_display_time(const Field& field) {
  const std::optional<uint16_t> ms = display_ms_from_text(field.text);
  if (ms) config.display_ms = *ms;
  return ms.has_value();
}

struct Prompt {
  int x, y;
  const char* text;
};

struct Editor {
  BoxRect box;
  Prompt prompts[3];
  int input_x, input_y;
  const char* blanks;  // written over the input before each try
  FieldRules rules;
  bool (*store)(const Field& field);  // false refuses the text, silently: the user tries again
};

constexpr Editor file_name_editor{
    {58, 3, 79, 7},      {{3, 2, "Enter name of "}, {3, 3, "file:"}, {}}, 3, 4, "", file_name_rules,
    store_text_file_name};
constexpr Editor hand_size_editor{{58, 3, 79, 7},
                                  {{4, 2, "Enter hand size:"}, {6, 3, "( 1 - 12 )"}, {}},
                                  4,
                                  4,
                                  "  ",
                                  hand_size_rules,
                                  store_hand_size};
constexpr Editor display_time_editor{
    {58, 3, 80, 8},
    {{3, 2, "Display each hand"}, {3, 3, "for x.x seconds."}, {3, 4, " ( 0.1 to 15.0 ) "}},
    3,
    5,
    "             ",
    display_time_rules,
    store_display_time};

// The input always starts empty; Esc closes the box with the field as it was.
void run_editor(const Editor& editor) {
  open_setup_box(editor.box);
  for (const Prompt& prompt : editor.prompts)
    if (prompt.text) write_at(prompt.x, prompt.y, prompt.text);
  Field field;
  do {
    write_at(editor.input_x, editor.input_y, editor.blanks);
    gotoxy(editor.input_x, editor.input_y);
  } while (read_field(field, editor.rules) && !editor.store(field));
  close_setup_box(editor.box);
}

}  // namespace

void edit_text_file_name() {
  run_editor(file_name_editor);
}
void edit_hand_size() {
  run_editor(hand_size_editor);
}
void edit_display_time() {
  run_editor(display_time_editor);
}

}  // namespace hdy
