#include "host/terminal/terminal_traits.h"

#include <string_view>

namespace hdy {

namespace {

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
  return env("TMUX") || env("STY") || term.starts_with("screen") || term.starts_with("tmux");
}

PixelMode detect_pixels(const EnvLookup& env) {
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

}  // namespace

TerminalTraits detect_traits(const EnvLookup& env) {
  TerminalTraits traits;
  traits.colors = detect_colors(env);
  traits.cursor =
      value(env, "TERM") == "linux" ? CursorStyle::linux_console : CursorStyle::decscusr;
  traits.pixels = detect_pixels(env);
  return traits;
}

}  // namespace hdy
