#include "host/terminal/graphics_view.h"

#include <chafa.h>

#include <algorithm>
#include <string_view>

#include "host/terminal/graphics_frame.h"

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

}  // namespace

GraphicsView::GraphicsView(const TerminalTraits& traits)
    : traits_(traits), symbols_(chafa_symbol_map_new()), term_info_(detect_term_info()) {
  pixels_ = usable_pixels(traits.pixels, term_info_);
  // Symbols are printed with the same colour sequences as the text screen.
  if (pixels_ == PixelMode::symbols) {
    chafa_term_info_unref(term_info_);
    term_info_ = chafa_term_db_get_fallback_info(chafa_term_db_get_default());
  }
  chafa_symbol_map_add_by_tags(
      symbols_,
      ChafaSymbolTags(CHAFA_SYMBOL_TAG_SPACE | CHAFA_SYMBOL_TAG_BLOCK | CHAFA_SYMBOL_TAG_BRAILLE));
  chafa_symbol_map_remove_by_tags(
      symbols_, ChafaSymbolTags(CHAFA_SYMBOL_TAG_WIDE | CHAFA_SYMBOL_TAG_AMBIGUOUS));
  // The empty braille cell would stand for every plain area, drawn in reverse video.
  chafa_symbol_map_remove_by_range(symbols_, 0x2800, 0x2800);
}

void GraphicsView::CanvasDeleter::operator()(ChafaCanvas* canvas) const {
  chafa_canvas_unref(canvas);
}

GraphicsView::~GraphicsView() {
  chafa_symbol_map_unref(symbols_);
  chafa_term_info_unref(term_info_);
}

std::string GraphicsView::render(const GraphicsScreen& screen, const tty::Size& size) const {
  // An image touching the last row could scroll the screen.
  const int rows = pixels_ == PixelMode::symbols ? size.rows : size.rows - 1;
  std::string out;
  if (pixels_ == PixelMode::kitty) out += "\x1b_Ga=d\x1b\\";
  return out + print(screen, size, rows);
}

std::string GraphicsView::print(const GraphicsScreen& screen, const tty::Size& size,
                                int rows) const {
  const std::vector<uint8_t> rgba = to_rgba(screen);
  if (rgba.empty()) return {};
  const CellRect place = fit_screen(size, rows);
  const std::unique_ptr<ChafaCanvas, CanvasDeleter> canvas = make_canvas(place, size);
  chafa_canvas_draw_all_pixels(canvas.get(), CHAFA_PIXEL_RGBA8_UNASSOCIATED, rgba.data(),
                               screen.width, screen.height, screen.width * 4);
  const std::unique_ptr<GString, StringDeleter> printed(
      chafa_canvas_print(canvas.get(), term_info_));
  return placed_rows(std::string_view(printed->str, printed->len), place);
}

std::unique_ptr<ChafaCanvas, GraphicsView::CanvasDeleter> GraphicsView::make_canvas(
    const CellRect& place, const tty::Size& size) const {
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
  return std::unique_ptr<ChafaCanvas, CanvasDeleter>(chafa_canvas_new(config.get()));
}

}  // namespace hdy
