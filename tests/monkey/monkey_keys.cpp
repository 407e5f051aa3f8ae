/*
 * Draws keys by weight, with some screens given a choice of their own first. random_key() tries
 * the set that suits the screen and otherwise falls back on any_key(), which picks a row of the
 * share table and lets it draw the key. Every draw comes from the caller's generator, so the same
 * seed gives the same keys only while the number and order of draws stay the same.
 */
#include "tests/monkey/monkey_keys.h"

#include <array>
#include <string_view>

#include "host/scripted/scripted_host.h"

namespace hdy::monkey {

namespace {

uint16_t one_of(Random& random, std::string_view characters) {
  // between() includes both ends, hence the - 1; `characters` must not be empty. A character
  // listed twice comes twice as often.
  return bios_key_for(characters[size_t(between(random, 0, int(characters.size()) - 1))]);
}

template <size_t n>
uint16_t one_of(Random& random, const std::array<uint16_t, n>& words) {
  return words[size_t(between(random, 0, int(n) - 1))];
}

constexpr std::array<uint16_t, 4> arrows{bios::up, bios::down, bios::left, bios::right};
constexpr std::array<uint16_t, 12> other_keys{
    bios::home, bios::end, bios::page_up, bios::page_down, bios::insert, bios::del,
    bios::tab,  bios::f2,  bios::f10,     bios::f11,       bios::f12,    0x0000};

// The main menu's hot keys without E (Exit ends a walk), and the Setup answers.
constexpr std::string_view hot_keys = "LWTQDSHlwtqdshYNyn";
constexpr std::string_view letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr std::string_view digits = "0123456789.";
constexpr std::string_view others = " ,!?-'\"()/\\;:=+*&%$#@~`[]{}<>|_";

struct Share {
  int weight;
  uint16_t (*pick)(Random&);
};

// The weights add up to 100 and so read as percentages, but any_key() sums them itself, so a row
// can change alone.
constexpr Share shares[] = {
    {12, [](Random&) { return bios::esc; }},
    {14, [](Random&) { return bios::enter; }},
    {22, [](Random& r) { return one_of(r, arrows); }},
    {3, [](Random&) { return bios::f1; }},
    {12, [](Random& r) { return one_of(r, hot_keys); }},
    {14, [](Random& r) { return one_of(r, letters); }},
    {9, [](Random& r) { return one_of(r, digits); }},
    {4, [](Random&) { return bios::backspace; }},
    {3, [](Random& r) { return one_of(r, others); }},
    {4, [](Random& r) { return one_of(r, other_keys); }},
    // A character without a key of its own, as Alt and the keypad type it.
    {3, [](Random& r) { return uint16_t(between(r, 1, 255)); }},
};

uint16_t any_key(Random& random) {
  int total = 0;
  for (const Share& share : shares) total += share.weight;
  int pick = between(random, 1, total);
  for (const Share& share : shares) {
    // Walks down the table, taking off each weight passed: a pick of 30 becomes 18 after Esc and 4
    // after Enter, which lies within the arrows' 22.
    if (pick <= share.weight) return share.pick(random);
    pick -= share.weight;
  }
  // Not reached, as pick is at most the total; it gives the function a value on every path.
  return bios::esc;
}

// Repeats serve as weights: up, down and Enter each come one time in three.
constexpr std::array<uint16_t, 6> list_keys{bios::up,   bios::down,  bios::up,
                                            bios::down, bios::enter, bios::enter};

bool is_editor(const std::string& screen) {
  return screen == "Setup: text file name" || screen == "Setup: hand size" ||
         screen == "Setup: display time";
}

}  // namespace

bool happens(Random& random, double chance) {
  return std::bernoulli_distribution(chance)(random);
}

int between(Random& random, int low, int high) {
  // `low` must not be above `high`, which the distribution requires.
  return std::uniform_int_distribution<int>(low, high)(random);
}

uint16_t random_key(Random& random, const std::string& screen) {
  // The names are those screen_name() gives, and a renamed screen would quietly lose its favoured
  // keys. happens() is drawn only when the screen matches.
  if (screen == "Setup: closing question" && happens(random, 0.5)) return one_of(random, "YNyn");
  if (is_editor(screen) && happens(random, 0.6)) return one_of(random, "0123456789.1.5HDY.TXT\b\r");
  if (screen == "Setup" && happens(random, 0.5)) return one_of(random, list_keys);
  return any_key(random);
}

}  // namespace hdy::monkey
