#include "modes/hand_form.h"

#include "config/config.h"

namespace hdy {

namespace {

constexpr int case_bit = 'a' - 'A';

}  // namespace

bool is_ascii_letter(int c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

char to_ascii_upper(char c) {
  return is_ascii_letter(c) ? char(c & ~case_bit) : c;
}

// Only ASCII letters change: codes from 128 up are drawn as they are, whatever the locale.
char hand_form(char c) {
  if (!is_ascii_letter(c)) return c;
  return config.hand_side == HandSide::right ? char(c & ~case_bit) : char(c | case_bit);
}

}  // namespace hdy
