#include "host/terminal/graphics_view.h"

#include <algorithm>

#include "host/common/cp437.h"
#include "host/common/raster.h"

namespace hdy {

namespace {

// The PC colour nearest to `rgb`, 0-15.
int nearest_pc_colour(uint32_t rgb) {
  const auto distance = [rgb](uint32_t other) {
    int sum = 0;
    for (const int shift : {16, 8, 0}) {
      const int d = int(rgb >> shift & 0xFF) - int(other >> shift & 0xFF);
      sum += d * d;
    }
    return sum;
  };
  int best = 0;
  for (int i = 1; i < 16; ++i)
    if (distance(pc_palette[size_t(i)]) < distance(pc_palette[size_t(best)])) best = i;
  return best;
}

// PC colours are numbered blue-green-red, ANSI colours red-green-blue.
uint32_t ansi_colour(int pc) {
  constexpr int ansi_of_pc[] = {0, 4, 2, 6, 1, 5, 3, 7};
  return uint32_t(ansi_of_pc[pc & 7] + (pc & 8));
}

}  // namespace

GraphicsView::GraphicsView(const TerminalTraits& traits)
    : traits_(traits), image_(traits), picture_(traits.charset), cells_(traits) {}

std::string GraphicsView::render(const GraphicsScreen& screen, const tty::Size& size) {
  // An image touching the last row could scroll the screen.
  const bool symbols = pixels() == PixelMode::symbols;
  const CellRect place = fit_screen(size, symbols ? size.rows : size.rows - 1);
  return symbols ? print_symbols(screen, size, place) : image_.render(screen, size, place);
}

// The whole terminal is one block of cells: the picture's in the middle, blank bars beside
// it, and the picture's runs of text written over it as characters.
std::string GraphicsView::print_symbols(const GraphicsScreen& screen, const tty::Size& size,
                                        const CellRect& place) {
  const std::vector<PictureCell>& picture = picture_.match(screen, place.columns, place.rows);
  if (picture.empty()) return {};
  const CellRect whole{0, 0, size.columns, std::max(size.rows, place.row + place.rows)};
  symbol_cells_.assign(size_t(whole.columns * whole.rows), SymbolCell{' ', 7, 0});
  put_picture(picture, screen, place, whole.columns);
  for (const TextRun& run : screen.text_runs) write_run(run, screen, place, whole.columns);
  std::string out;
  cells_.draw(symbol_cells_, whole, out);
  return out;
}

// The picture's cells at their place, in the colours the terminal takes.
void GraphicsView::put_picture(const std::vector<PictureCell>& picture,
                               const GraphicsScreen& screen, const CellRect& place, int columns) {
  std::array<uint32_t, 16> colours{};
  for (size_t i = 0; i < colours.size(); ++i) colours[i] = cell_colour(screen.palette[i]);
  for (int row = 0; row < place.rows; ++row)
    for (int column = 0; column < place.columns; ++column) {
      const PictureCell& cell = picture[size_t(row * place.columns + column)];
      symbol_cells_[size_t((place.row + row) * columns + place.column + column)] = {
          cell.symbol, colours[cell.ink], colours[cell.background]};
    }
}

// At the cells that the run's middle row and left edge fall in, moved left where it would run
// past the terminal's right edge.
void GraphicsView::write_run(const TextRun& run, const GraphicsScreen& screen,
                             const CellRect& place, int columns) {
  const int length = std::min(int(run.text.size()), columns);
  const int row =
      place.row + std::clamp((run.top + run.height / 2) * place.rows / std::max(screen.height, 1),
                             0, place.rows - 1);
  int column = place.column + std::max(run.left, 0) * place.columns / std::max(screen.width, 1);
  column = std::max(std::min(column, columns - length), 0);
  const uint32_t foreground = cell_colour(screen.palette[run.color & 0x0F]);
  const uint32_t background = cell_colour(screen.palette[0]);
  for (int i = 0; i < length; ++i) {
    const auto code = uint8_t(run.text[size_t(i)]);
    const char32_t symbol =
        traits_.charset == Charset::ascii ? char32_t(cp437_to_ascii(code)) : cp437_to_unicode(code);
    symbol_cells_[size_t(row * columns + column + i)] = {symbol, foreground, background};
  }
}

// A colour as the cells take it: itself in true colour, else the nearest of the sixteen.
uint32_t GraphicsView::cell_colour(uint32_t rgb) const {
  if (traits_.colors == ColorDepth::truecolor) return rgb;
  return ansi_colour(nearest_pc_colour(rgb));
}

}  // namespace hdy
