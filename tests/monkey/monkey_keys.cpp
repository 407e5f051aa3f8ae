#include "tests/monkey/monkey_keys.h"

#include <array>
#include <string_view>

#include "host/scripted/scripted_host.h"

namespace hdy::monkey {

namespace {

uint16_t one_of(Random& random, std::string_view characters) {
  return bios_key_for(characters[size_t(between(random, 0, int(characters.size()) - 1))]);
}

template <size_t n>
uint16_t one_of(Random& random, const std::array<uint16_t, n>& words) {
  return words[size_t(between(random, 0, int(n) - 1))];
}

constexpr std::array<uint16_t, 4> arrows{keys::up, keys::down, keys::left, keys::right};
constexpr std::array<uint16_t, 12> other_keys{keys::home, keys::end, keys::pgup, keys::pgdn,
                                              keys::ins,  keys::del, keys::tab,  keys::f2,
                                              keys::f10,  keys::f11, keys::f12,  0x0000};

// The main menu's hot keys without E (Exit ends a walk), and the Setup answers.
constexpr std::string_view hot_keys = "LWTQDSHlwtqdshYNyn";
constexpr std::string_view letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr std::string_view digits = "0123456789.";
constexpr std::string_view others = " ,!?-'\"()/\\;:=+*&%$#@~`[]{}<>|_";

struct Share {
  int weight;
  uint16_t (*pick)(Random&);
};

constexpr Share shares[] = {
    {12, [](Random&) { return keys::esc; }},
    {14, [](Random&) { return keys::enter; }},
    {22, [](Random& r) { return one_of(r, arrows); }},
    {3, [](Random&) { return keys::f1; }},
    {12, [](Random& r) { return one_of(r, hot_keys); }},
    {14, [](Random& r) { return one_of(r, letters); }},
    {9, [](Random& r) { return one_of(r, digits); }},
    {4, [](Random&) { return keys::backspace; }},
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
    if (pick <= share.weight) return share.pick(random);
    pick -= share.weight;
  }
  return keys::esc;
}

constexpr std::array<uint16_t, 6> list_keys{keys::up,   keys::down,  keys::up,
                                            keys::down, keys::enter, keys::enter};

bool is_editor(const std::string& screen) {
  return screen == "Setup: text file name" || screen == "Setup: hand size" ||
         screen == "Setup: display time";
}

}  // namespace

bool happens(Random& random, double chance) {
  return std::bernoulli_distribution(chance)(random);
}

int between(Random& random, int low, int high) {
  return std::uniform_int_distribution<int>(low, high)(random);
}

uint16_t random_key(Random& random, const std::string& screen) {
  if (screen == "Setup: closing question" && happens(random, 0.5)) return one_of(random, "YNyn");
  if (is_editor(screen) && happens(random, 0.6)) return one_of(random, "0123456789.1.5HDY.TXT\b\r");
  if (screen == "Setup" && happens(random, 0.5)) return one_of(random, list_keys);
  return any_key(random);
}

}  // namespace hdy::monkey
