#pragma once
// What the terminal we run in can show, judged conservatively from its environment: when in
// doubt, the plainest form that every terminal shows right.
#include <functional>

namespace hdy {

enum class ColorDepth { ansi16, truecolor };
// How the text cursor's shape is set: xterm's DECSCUSR, or the Linux console's own sequence.
enum class CursorStyle { decscusr, linux_console };
// How graphics screens are drawn: Unicode symbols in coloured cells, or real images.
enum class PixelMode { symbols, sixel, kitty };

// Which characters reach the screen: all of Unicode in a UTF-8 locale (on the Linux console
// only what its fonts have: no braille, no quadrant blocks), only ASCII otherwise.
enum class Charset { unicode, console_font, ascii };

struct TerminalTraits {
  ColorDepth colors = ColorDepth::ansi16;
  CursorStyle cursor = CursorStyle::decscusr;
  PixelMode pixels = PixelMode::symbols;
  Charset charset = Charset::unicode;
  // False for a terminal that cannot place the cursor (TERM=dumb, or no TERM at all).
  bool addressable = true;
};

// `env` gives an environment variable's value, or nullptr when it is not set.
using EnvLookup = std::function<const char*(const char*)>;
TerminalTraits detect_traits(const EnvLookup& env);

}  // namespace hdy
