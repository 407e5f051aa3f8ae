/*
 * Works out what the terminal can show from environment variables alone, without asking the
 * terminal itself. Each trait is judged separately through the lookup passed in, so the same
 * answers from `env` give the same traits.
 */
#include "host/terminal/terminal_traits.h"

#include <string_view>

namespace hdy {

namespace {

// An unset variable reads as empty, so callers need no null check and cannot tell the two apart.
std::string_view value(const EnvLookup& env, const char* name) {
  const char* v = env(name);
  return v ? std::string_view(v) : std::string_view();
}

ColorDepth detect_colors(const EnvLookup& env) {
  const std::string_view colorterm = value(env, "COLORTERM");
  return colorterm == "truecolor" || colorterm == "24bit" ? ColorDepth::truecolor
                                                          : ColorDepth::ansi16;
}

// A multiplexer passes images on only when set up for it, so inside one we draw symbols.
bool inside_multiplexer(const EnvLookup& env) {
  const std::string_view term = value(env, "TERM");
  // TMUX and STY count as soon as they are set, even to an empty value, because the pointer is
  // tested and not the text.
  return env("TMUX") || env("STY") || term.starts_with("screen") || term.starts_with("tmux");
}

PixelMode detect_pixels(const EnvLookup& env) {
  // This comes first because programs inside a multiplexer can inherit variables such as
  // KITTY_WINDOW_ID from the terminal around it.
  if (inside_multiplexer(env)) return PixelMode::symbols;
  const std::string_view term = value(env, "TERM");
  const std::string_view program = value(env, "TERM_PROGRAM");
  if (term.find("kitty") != std::string_view::npos || env("KITTY_WINDOW_ID") ||
      program == "ghostty")
    return PixelMode::kitty;
  if (term.starts_with("foot") || term.starts_with("mlterm") || program == "WezTerm" ||
      program == "mintty")
    return PixelMode::sixel;
  return PixelMode::symbols;
}

// The locale in force for characters: the first of LC_ALL, LC_CTYPE and LANG that is set.
bool utf8_locale(const EnvLookup& env) {
  for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const std::string_view locale = value(env, name);
    // An empty variable passes the choice on, but the first one with a value settles it: LC_ALL=C
    // with LANG=en_US.UTF-8 gives false, and so ASCII.
    if (locale.empty()) continue;
    return locale.find("UTF-8") != std::string_view::npos ||
           locale.find("utf8") != std::string_view::npos ||
           locale.find("utf-8") != std::string_view::npos ||
           locale.find("UTF8") != std::string_view::npos;
  }
  return false;
}

Charset detect_charset(const EnvLookup& env) {
  if (!utf8_locale(env)) return Charset::ascii;
  return value(env, "TERM") == "linux" ? Charset::console_font : Charset::unicode;
}

}  // namespace

TerminalTraits detect_traits(const EnvLookup& env) {
  TerminalTraits traits;
  traits.colors = detect_colors(env);
  traits.cursor =
      value(env, "TERM") == "linux" ? CursorStyle::linux_console : CursorStyle::decscusr;
  traits.pixels = detect_pixels(env);
  traits.charset = detect_charset(env);
  const std::string_view term = value(env, "TERM");
  traits.addressable = !term.empty() && term != "dumb";
  return traits;
}

}  // namespace hdy
