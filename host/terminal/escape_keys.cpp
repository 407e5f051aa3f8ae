#include "host/terminal/escape_keys.h"

#include <array>
#include <utility>

#include "host/common/bios_keys.h"

namespace hdy {

namespace {

using namespace bios;

// ESC [ n ~ (VT220 and its followers; 7 and 8 are rxvt's Home and End, 11-14 its F1-F4).
constexpr std::array<std::pair<int, uint16_t>, 20> tilde_keys = {{
    {1, home}, {2, insert}, {3, del}, {4, end},  {5, page_up}, {6, page_down}, {7, home},
    {8, end},  {11, f1},    {12, f2}, {13, f3},  {14, f4},     {15, f5},       {17, f6},
    {18, f7},  {19, f8},    {20, f9}, {21, f10}, {23, f11},    {24, f12},
}};

// Final bytes that name a key alone, after ESC [ or ESC O (rxvt's a-d are its shifted and
// controlled arrows).
uint16_t letter_key(char final) {
  switch (final) {
    case 'A':
    case 'a':
      return up;
    case 'B':
    case 'b':
      return down;
    case 'C':
    case 'c':
      return right;
    case 'D':
    case 'd':
      return left;
    case 'H':
      return home;
    case 'F':
      return end;
    case 'P':
      return f1;
    case 'Q':
      return f2;
    case 'R':
      return f3;
    case 'S':
      return f4;
    default:
      return 0;
  }
}

// The leading decimal number of a parameter string; -1 when there is none.
int first_number(std::string_view params) {
  int n = -1;
  for (char c : params) {
    if (c < '0' || c > '9') break;
    n = (n < 0 ? 0 : n * 10) + (c - '0');
    if (n > 9999) return -1;
  }
  return n;
}

uint16_t tilde_key(int n) {
  for (const auto& [number, key] : tilde_keys)
    if (number == n) return key;
  return 0;
}

// The application keypad: ESC O p .. y are the digits, M is Enter, j-o and X the operators.
uint16_t keypad_key(char final) {
  if (final >= 'p' && final <= 'y') return ascii_key(uint8_t('0' + (final - 'p')));
  constexpr std::string_view finals = "MjklmnoX";
  constexpr std::string_view typed = "\r*+,-./=";
  const size_t at = finals.find(final);
  return at == std::string_view::npos ? 0 : ascii_key(uint8_t(typed[at]));
}

}  // namespace

uint16_t csi_key(std::string_view params, char final) {
  if (!params.empty() && (params[0] < '0' || params[0] > '9') && params[0] != ';') return 0;
  if (final == '~') return tilde_key(first_number(params));
  if (final == 'Z') return back_tab;
  return letter_key(final);
}

uint16_t ss3_key(char final) {
  const uint16_t key = letter_key(final);
  return key != 0 ? key : keypad_key(final);
}

uint16_t linux_function_key(char final) {
  if (final < 'A' || final > 'E') return 0;
  return uint16_t(f1 + ((final - 'A') << 8));
}

}  // namespace hdy
