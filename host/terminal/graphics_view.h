#pragma once
// Draws graphics screens in the terminal through chafa: as a kitty or sixel image where the
// terminal shows those, as Unicode block and braille symbols in coloured cells otherwise.
#include <memory>
#include <string>

#include "machine/screen.h"
#include "host/terminal/graphics_frame.h"
#include "host/terminal/terminal_traits.h"
#include "host/terminal/tty.h"

// chafa's types, kept out of the headers of those who use us.
struct ChafaCanvas;
struct ChafaSymbolMap;
struct ChafaTermInfo;

namespace hdy {

class GraphicsView {
 public:
  explicit GraphicsView(const TerminalTraits& traits);
  ~GraphicsView();
  GraphicsView(const GraphicsView&) = delete;
  GraphicsView& operator=(const GraphicsView&) = delete;

  // The form chafa can give on this terminal: the traits' own, or symbols when chafa lacks
  // the terminal's image sequences.
  PixelMode pixels() const { return pixels_; }
  // The bytes that draw `screen` fitted to a terminal of `size` that has just been cleared.
  std::string render(const GraphicsScreen& screen, const tty::Size& size) const;

 private:
  struct CanvasDeleter {
    void operator()(ChafaCanvas* canvas) const;
  };
  std::string print(const GraphicsScreen& screen, const tty::Size& size, int rows) const;
  std::unique_ptr<ChafaCanvas, CanvasDeleter> make_canvas(const CellRect& place,
                                                          const tty::Size& size) const;

  TerminalTraits traits_;
  PixelMode pixels_;
  ChafaSymbolMap* symbols_;
  ChafaTermInfo* term_info_;
};

}  // namespace hdy
