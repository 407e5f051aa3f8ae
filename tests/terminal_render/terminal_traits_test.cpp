/*
 * Checks what detect_traits concludes about a terminal from environment variables. Each case
 * carries its own map of variables, and a lookup over that map takes the place of the process
 * environment, so the real one is neither read nor changed here. The two tables share this
 * pattern: the first compares colours, cursor style and pixel mode, the second the character set
 * and whether the cursor can be placed.
 */
#include "host/terminal/terminal_traits.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/support/case_name.h"

namespace hdy {
namespace {

struct TraitsCase {
  const char* what;
  std::map<std::string, std::string> environment;
  // The rows give only the first three fields, and only those are compared.
  TerminalTraits expected;
};

void PrintTo(const TraitsCase& c, std::ostream* os) {
  *os << c.what;
}

class Traits : public testing::TestWithParam<TraitsCase> {};

TEST_P(Traits, AreJudgedFromTheEnvironment) {
  const auto& environment = GetParam().environment;
  // An unset variable gives a null pointer, as with getenv. For a set one the pointer leads into
  // the case's own map, which outlives the call.
  const TerminalTraits t = detect_traits([&](const char* name) -> const char* {
    const auto it = environment.find(name);
    return it == environment.end() ? nullptr : it->second.c_str();
  });
  EXPECT_EQ(t.colors, GetParam().expected.colors);
  EXPECT_EQ(t.cursor, GetParam().expected.cursor);
  EXPECT_EQ(t.pixels, GetParam().expected.pixels);
}

// Short names keep each row of the table readable as colours, cursor, pixels, in the order of the
// fields of TerminalTraits.
constexpr auto ansi16 = ColorDepth::ansi16, truecolor = ColorDepth::truecolor;
constexpr auto decscusr = CursorStyle::decscusr, linux_console = CursorStyle::linux_console;
constexpr auto symbols = PixelMode::symbols, sixel = PixelMode::sixel, kitty = PixelMode::kitty;

// The rows also fix which hint wins. KITTY_WINDOW_ID alone gives kitty, but a TERM of
// tmux-256color, or TMUX or STY being set, brings the result back to symbols whatever the outer
// terminal is. A COLORTERM of "yes" does not count as truecolor, and xterm-256color by itself
// stays at ansi16.
INSTANTIATE_TEST_SUITE_P(
    Terminals, Traits,
    testing::Values(
        TraitsCase{"nothing known", {}, {ansi16, decscusr, symbols}},
        TraitsCase{"xterm", {{"TERM", "xterm-256color"}}, {ansi16, decscusr, symbols}},
        TraitsCase{"truecolor xterm",
                   {{"TERM", "xterm-256color"}, {"COLORTERM", "truecolor"}},
                   {truecolor, decscusr, symbols}},
        TraitsCase{"24bit", {{"COLORTERM", "24bit"}}, {truecolor, decscusr, symbols}},
        TraitsCase{"other COLORTERM", {{"COLORTERM", "yes"}}, {ansi16, decscusr, symbols}},
        TraitsCase{"Linux console", {{"TERM", "linux"}}, {ansi16, linux_console, symbols}},
        TraitsCase{"kitty", {{"TERM", "xterm-kitty"}}, {ansi16, decscusr, kitty}},
        TraitsCase{"kitty by its window", {{"KITTY_WINDOW_ID", "1"}}, {ansi16, decscusr, kitty}},
        TraitsCase{"foot", {{"TERM", "foot"}}, {ansi16, decscusr, sixel}},
        TraitsCase{"WezTerm", {{"TERM_PROGRAM", "WezTerm"}}, {ansi16, decscusr, sixel}},
        TraitsCase{"kitty inside tmux",
                   {{"TERM", "tmux-256color"}, {"KITTY_WINDOW_ID", "1"}},
                   {ansi16, decscusr, symbols}},
        TraitsCase{"foot inside screen",
                   {{"TERM", "foot"}, {"STY", "1.pts"}},
                   {ansi16, decscusr, symbols}},
        TraitsCase{"tmux by its variable",
                   {{"TERM", "xterm-kitty"}, {"TMUX", "/tmp/x"}},
                   {ansi16, decscusr, symbols}}),
    test::CaseName());

// Which characters may be sent, and whether the terminal can place its cursor at all.
struct CharsetCase {
  const char* what;
  std::map<std::string, std::string> environment;
  Charset charset;
  bool addressable;
};

void PrintTo(const CharsetCase& c, std::ostream* os) {
  *os << c.what;
}

class Characters : public testing::TestWithParam<CharsetCase> {};

TEST_P(Characters, FollowTheLocaleAndTheTerminal) {
  const auto& environment = GetParam().environment;
  const TerminalTraits t = detect_traits([&](const char* name) -> const char* {
    const auto it = environment.find(name);
    return it == environment.end() ? nullptr : it->second.c_str();
  });
  EXPECT_EQ(t.charset, GetParam().charset);
  EXPECT_EQ(t.addressable, GetParam().addressable);
}

// LC_ALL=C beats a UTF-8 LANG, and no locale at all means ASCII. The Linux console has its own
// character set only in a UTF-8 locale. A dumb or absent TERM takes away cursor placement but not
// Unicode, so the two fields are judged apart.
INSTANTIATE_TEST_SUITE_P(
    Locales, Characters,
    testing::Values(
        CharsetCase{
            "UTF-8 xterm", {{"TERM", "xterm"}, {"LANG", "en_US.UTF-8"}}, Charset::unicode, true},
        CharsetCase{"utf8 spelled small",
                    {{"TERM", "xterm"}, {"LC_CTYPE", "de_DE.utf8"}},
                    Charset::unicode,
                    true},
        CharsetCase{"LANG=C", {{"TERM", "xterm"}, {"LANG", "C"}}, Charset::ascii, true},
        CharsetCase{"LC_ALL=C over a UTF-8 LANG",
                    {{"TERM", "xterm"}, {"LC_ALL", "C"}, {"LANG", "en_US.UTF-8"}},
                    Charset::ascii,
                    true},
        CharsetCase{"no locale", {{"TERM", "xterm"}}, Charset::ascii, true},
        CharsetCase{"Linux console in UTF-8",
                    {{"TERM", "linux"}, {"LANG", "C.UTF-8"}},
                    Charset::console_font,
                    true},
        CharsetCase{"Linux console in C", {{"TERM", "linux"}, {"LANG", "C"}}, Charset::ascii, true},
        CharsetCase{"dumb", {{"TERM", "dumb"}, {"LANG", "C.UTF-8"}}, Charset::unicode, false},
        CharsetCase{"no TERM", {{"LANG", "C.UTF-8"}}, Charset::unicode, false}),
    test::CaseName());

}  // namespace
}  // namespace hdy
