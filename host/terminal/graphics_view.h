#pragma once
// Draws graphics screens in the terminal through chafa: as a kitty or sixel image where the
// terminal shows those, else as the best symbols its characters allow (braille and blocks,
// the Linux console's blocks and shades, or ASCII) in coloured cells, with the strokes grown
// to a dot's width first, the screen's runs of text written over them as characters, and only
// the cells that changed written.
#include <memory>
#include <string>
#include <vector>

#include "host/terminal/graphics_frame.h"
#include "host/terminal/symbol_cells.h"
#include "host/terminal/terminal_traits.h"
#include "host/terminal/tty.h"
#include "machine/screen.h"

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
  // The terminal was cleared: the next drawing writes every cell.
  void invalidate() { cells_.invalidate(); }
  // The bytes that bring the terminal of `size` from what it shows to `screen`.
  std::string render(const GraphicsScreen& screen, const tty::Size& size);

 private:
  struct CanvasDeleter {
    void operator()(ChafaCanvas* canvas) const;
  };
  bool draw_canvas(const GraphicsScreen& screen, const tty::Size& size, const CellRect& place);
  ChafaCanvas* canvas_for(const CellRect& place, const tty::Size& size);
  std::string print_image(const CellRect& place) const;
  std::string print_symbols(const GraphicsScreen& screen, const tty::Size& size,
                            const CellRect& place);
  SymbolCell canvas_cell(int column, int row) const;
  void write_run(const TextRun& run, const GraphicsScreen& screen, const CellRect& place,
                 int columns);
  uint32_t cell_colour(uint32_t rgb) const;

  TerminalTraits traits_;
  PixelMode pixels_;
  ChafaSymbolMap* symbols_;
  ChafaTermInfo* term_info_;
  std::unique_ptr<ChafaCanvas, CanvasDeleter> canvas_;
  CellRect canvas_place_;
  tty::Size canvas_size_;
  GraphicsScreen thick_;
  std::vector<uint8_t> rgba_;
  std::vector<uint8_t> drawn_rgba_;  // the pixels on the canvas
  std::vector<SymbolCell> symbol_cells_;
  SymbolCells cells_;
};

}  // namespace hdy
