#include "host/terminal/graphics_view.h"

#include <chafa.h>

#include <algorithm>
#include <string_view>

#include "host/common/cp437.h"
#include "host/common/raster.h"
#include "host/terminal/graphics_frame.h"
#include "host/terminal/stroke_thickening.h"

namespace hdy {

namespace {

ChafaTermInfo* detect_term_info() {
  gchar** environment = g_get_environ();
  ChafaTermInfo* info = chafa_term_db_detect(chafa_term_db_get_default(), environment);
  g_strfreev(environment);
  return info;
}

PixelMode usable_pixels(PixelMode wanted, const ChafaTermInfo* info) {
  if (wanted == PixelMode::kitty &&
      !chafa_term_info_have_seq(info, CHAFA_TERM_SEQ_BEGIN_KITTY_IMMEDIATE_IMAGE_V1))
    return PixelMode::symbols;
  if (wanted == PixelMode::sixel && !chafa_term_info_have_seq(info, CHAFA_TERM_SEQ_BEGIN_SIXELS))
    return PixelMode::symbols;
  return wanted;
}

ChafaPixelMode chafa_pixel_mode(PixelMode mode) {
  switch (mode) {
    case PixelMode::kitty:
      return CHAFA_PIXEL_MODE_KITTY;
    case PixelMode::sixel:
      return CHAFA_PIXEL_MODE_SIXELS;
    case PixelMode::symbols:
      break;
  }
  return CHAFA_PIXEL_MODE_SYMBOLS;
}

void append_position(std::string& out, int row, int column) {
  out += "\x1b[" + std::to_string(row + 1) + ';' + std::to_string(column + 1) + 'H';
}

struct ConfigDeleter {
  void operator()(ChafaCanvasConfig* c) const { chafa_canvas_config_unref(c); }
};
struct StringDeleter {
  void operator()(GString* s) const { g_string_free(s, TRUE); }
};

// Rows of symbols come separated by line feeds; each is placed at its own row instead, as the
// picture is centred and output makes no carriage returns. An image is one row.
std::string placed_rows(std::string_view text, const CellRect& place) {
  std::string out;
  size_t start = 0;
  for (int row = 0; start <= text.size(); ++row) {
    const size_t end = std::min(text.find('\n', start), text.size());
    append_position(out, place.row + row, place.column);
    out.append(text.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

// The best symbols the terminal's characters allow: braille and blocks where the fonts have
// them, the halves, full block and shades of the Linux console's fonts there, ASCII otherwise.
void choose_symbols(ChafaSymbolMap* symbols, Charset charset) {
  switch (charset) {
    case Charset::unicode:
      chafa_symbol_map_add_by_tags(symbols,
                                   ChafaSymbolTags(CHAFA_SYMBOL_TAG_SPACE | CHAFA_SYMBOL_TAG_BLOCK |
                                                   CHAFA_SYMBOL_TAG_BRAILLE));
      chafa_symbol_map_remove_by_tags(
          symbols, ChafaSymbolTags(CHAFA_SYMBOL_TAG_WIDE | CHAFA_SYMBOL_TAG_AMBIGUOUS));
      // The empty braille cell would stand for every plain area, drawn in reverse video.
      chafa_symbol_map_remove_by_range(symbols, 0x2800, 0x2800);
      return;
    case Charset::console_font:
      chafa_symbol_map_add_by_tags(symbols, CHAFA_SYMBOL_TAG_SPACE);
      for (const gunichar block :
           {0x2580u, 0x2584u, 0x2588u, 0x258Cu, 0x2590u, 0x2591u, 0x2592u, 0x2593u})
        chafa_symbol_map_add_by_range(symbols, block, block);
      return;
    case Charset::ascii:
      chafa_symbol_map_add_by_tags(symbols, CHAFA_SYMBOL_TAG_ASCII);
      return;
  }
}

// The run's pixels go: it is written over the picture as characters instead.
void erase_run(GraphicsScreen& screen, const TextRun& run) {
  const int right = std::min(run.left + run.width, screen.width);
  const int bottom = std::min(run.top + run.height, screen.height);
  for (int y = std::max(run.top, 0); y < bottom; ++y)
    for (int x = std::max(run.left, 0); x < right; ++x)
      screen.pixels[size_t(y * screen.width + x)] = 0;
}

// Dots across and down one cell for each kind of symbol, for growing strokes to a dot.
struct CellDots {
  int across;
  int down;
};
CellDots cell_dots(Charset charset) {
  switch (charset) {
    case Charset::unicode:
      return {2, 4};
    case Charset::console_font:
      return {2, 2};
    case Charset::ascii:
      break;
  }
  return {1, 2};
}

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
    if (distance(pc_text_palette[size_t(i)]) < distance(pc_text_palette[size_t(best)])) best = i;
  return best;
}

// PC colours are numbered blue-green-red, ANSI colours red-green-blue.
uint32_t ansi_colour(int pc) {
  constexpr int ansi_of_pc[] = {0, 4, 2, 6, 1, 5, 3, 7};
  return uint32_t(ansi_of_pc[pc & 7] + (pc & 8));
}

bool same_geometry(const CellRect& a, const CellRect& b) {
  return a.columns == b.columns && a.rows == b.rows;
}

}  // namespace

GraphicsView::GraphicsView(const TerminalTraits& traits)
    : traits_(traits),
      symbols_(chafa_symbol_map_new()),
      term_info_(detect_term_info()),
      cells_(traits) {
  pixels_ = usable_pixels(traits.pixels, term_info_);
  // Symbols are printed with the same colour sequences as the text screen.
  if (pixels_ == PixelMode::symbols) {
    chafa_term_info_unref(term_info_);
    term_info_ = chafa_term_db_get_fallback_info(chafa_term_db_get_default());
  }
  choose_symbols(symbols_, traits.charset);
  // A frame is small: more threads than two cost more in starting than they save.
  chafa_set_n_threads(2);
}

void GraphicsView::CanvasDeleter::operator()(ChafaCanvas* canvas) const {
  chafa_canvas_unref(canvas);
}

GraphicsView::~GraphicsView() {
  canvas_.reset();
  chafa_symbol_map_unref(symbols_);
  chafa_term_info_unref(term_info_);
}

std::string GraphicsView::render(const GraphicsScreen& screen, const tty::Size& size) {
  // An image touching the last row could scroll the screen.
  const int rows = pixels_ == PixelMode::symbols ? size.rows : size.rows - 1;
  const CellRect place = fit_screen(size, rows);
  if (!draw_canvas(screen, size, place)) return {};
  if (pixels_ != PixelMode::symbols) return print_image(place);
  return print_symbols(screen, size, place);
}

// Symbols get their strokes grown to a dot's width first; images keep every pixel.
bool GraphicsView::draw_canvas(const GraphicsScreen& screen, const tty::Size& size,
                               const CellRect& place) {
  const GraphicsScreen* shown = &screen;
  if (pixels_ == PixelMode::symbols) {
    const CellDots dots = cell_dots(traits_.charset);
    thick_ = screen;
    for (const TextRun& run : screen.text_runs) erase_run(thick_, run);
    thicken_strokes(thick_, thickening_radius(screen.width, place.columns * dots.across),
                    thickening_radius(screen.height, place.rows * dots.down));
    shown = &thick_;
  }
  if (!to_rgba(*shown, rgba_)) return false;
  ChafaCanvas* canvas = canvas_for(place, size);
  // A frame whose picture is the one on the canvas (only its text changed, as while typing)
  // needs no new symbols.
  if (rgba_ == drawn_rgba_) return true;
  chafa_canvas_draw_all_pixels(canvas, CHAFA_PIXEL_RGBA8_UNASSOCIATED, rgba_.data(), screen.width,
                               screen.height, screen.width * 4);
  drawn_rgba_.swap(rgba_);
  return true;
}

std::string GraphicsView::print_image(const CellRect& place) const {
  const std::unique_ptr<GString, StringDeleter> printed(
      chafa_canvas_print(canvas_.get(), term_info_));
  std::string out = pixels_ == PixelMode::kitty ? "\x1b_Ga=d\x1b\\" : "";
  return out + placed_rows(std::string_view(printed->str, printed->len), place);
}

// The whole terminal is one block of cells: the picture's in the middle, blank bars beside
// it, and the picture's runs of text written over it as characters.
std::string GraphicsView::print_symbols(const GraphicsScreen& screen, const tty::Size& size,
                                        const CellRect& place) {
  const CellRect whole{0, 0, size.columns, std::max(size.rows, place.row + place.rows)};
  symbol_cells_.assign(size_t(whole.columns * whole.rows), SymbolCell{' ', 7, 0});
  for (int row = 0; row < place.rows; ++row)
    for (int column = 0; column < place.columns; ++column)
      symbol_cells_[size_t((place.row + row) * whole.columns + place.column + column)] =
          canvas_cell(column, row);
  for (const TextRun& run : screen.text_runs) write_run(run, screen, place, whole.columns);
  std::string out;
  cells_.draw(symbol_cells_, whole, out);
  return out;
}

SymbolCell GraphicsView::canvas_cell(int column, int row) const {
  gint foreground = 0, background = 0;
  chafa_canvas_get_raw_colors_at(canvas_.get(), column, row, &foreground, &background);
  return {chafa_canvas_get_char_at(canvas_.get(), column, row), uint32_t(std::max(foreground, 0)),
          uint32_t(std::max(background, 0))};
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

// One canvas serves every frame of the same size in the terminal.
ChafaCanvas* GraphicsView::canvas_for(const CellRect& place, const tty::Size& size) {
  const bool same_cells =
      size.cell_width == canvas_size_.cell_width && size.cell_height == canvas_size_.cell_height;
  if (canvas_ && same_geometry(place, canvas_place_) && same_cells) return canvas_.get();
  const std::unique_ptr<ChafaCanvasConfig, ConfigDeleter> config(chafa_canvas_config_new());
  chafa_canvas_config_set_geometry(config.get(), place.columns, place.rows);
  if (size.cell_width > 0 && size.cell_height > 0)
    chafa_canvas_config_set_cell_geometry(config.get(), size.cell_width, size.cell_height);
  chafa_canvas_config_set_canvas_mode(config.get(), traits_.colors == ColorDepth::truecolor
                                                        ? CHAFA_CANVAS_MODE_TRUECOLOR
                                                        : CHAFA_CANVAS_MODE_INDEXED_16);
  chafa_canvas_config_set_pixel_mode(config.get(), chafa_pixel_mode(pixels_));
  chafa_canvas_config_set_symbol_map(config.get(), symbols_);
  chafa_canvas_config_set_dither_mode(config.get(), CHAFA_DITHER_MODE_NONE);
  // The screen holds only palette colours: take one of them for a cell, not their mixture.
  chafa_canvas_config_set_color_extractor(config.get(), CHAFA_COLOR_EXTRACTOR_MEDIAN);
  chafa_canvas_config_set_preprocessing_enabled(config.get(), FALSE);
  canvas_.reset(chafa_canvas_new(config.get()));
  drawn_rgba_.clear();
  canvas_place_ = place;
  canvas_size_ = size;
  return canvas_.get();
}

}  // namespace hdy
