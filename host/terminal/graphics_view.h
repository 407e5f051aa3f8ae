#pragma once
// Draws graphics screens in the terminal: as a kitty or sixel image where the terminal shows
// those, else as the best symbols its characters allow (quadrant blocks, the Linux console's
// halves and shades, or ASCII) in coloured cells, the screen's runs of text written over them
// as characters, and only the cells that changed written.
#include <array>
#include <string>
#include <vector>

#include "host/terminal/chafa_image.h"
#include "host/terminal/graphics_frame.h"
#include "host/terminal/symbol_cells.h"
#include "host/terminal/symbol_picture.h"
#include "host/terminal/terminal_traits.h"
#include "host/terminal/tty.h"
#include "machine/screen.h"

namespace hdy {

class GraphicsView {
 public:
  explicit GraphicsView(const TerminalTraits& traits);

  // The form used on this terminal: the traits' own, or symbols when chafa lacks the
  // terminal's image sequences.
  PixelMode pixels() const { return image_.pixels(); }
  // The terminal was cleared: the next drawing writes every cell.
  void invalidate() { cells_.invalidate(); }
  // The bytes that bring the terminal of `size` from what it shows to `screen`.
  std::string render(const GraphicsScreen& screen, const tty::Size& size);

 private:
  std::string print_symbols(const GraphicsScreen& screen, const tty::Size& size,
                            const CellRect& place);
  void put_picture(const std::vector<PictureCell>& picture, const GraphicsScreen& screen,
                   const CellRect& place, int columns);
  void write_run(const TextRun& run, const GraphicsScreen& screen, const CellRect& place,
                 int columns);
  uint32_t cell_colour(uint32_t rgb) const;

  TerminalTraits traits_;
  ChafaImage image_;
  SymbolPicture picture_;
  std::vector<SymbolCell> symbol_cells_;
  SymbolCells cells_;
};

}  // namespace hdy
