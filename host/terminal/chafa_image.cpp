/*
 * Encodes a graphics screen as a kitty or sixel image by way of a chafa canvas. The constructor
 * asks chafa what the terminal understands and settles the pixel form for the object's life. Each
 * render converts the screen to RGBA, draws it on a canvas kept from the last call where the
 * geometry allows, and returns the printed bytes behind a cursor move. With symbols as the form,
 * render returns nothing and the caller has to draw the screen another way.
 */
#include "host/terminal/chafa_image.h"

#include <chafa.h>

#include <string_view>

namespace hdy {

namespace {

ChafaTermInfo* detect_term_info() {
  // g_get_environ returns a copy that we own, so it is freed once detection is over.
  gchar** environment = g_get_environ();
  ChafaTermInfo* info = chafa_term_db_detect(chafa_term_db_get_default(), environment);
  g_strfreev(environment);
  return info;
}

// Falls back to symbols when the sequence that begins the wanted image is unknown; kitty is not
// exchanged for sixel or the reverse.
PixelMode usable_pixels(PixelMode wanted, const ChafaTermInfo* info) {
  if (wanted == PixelMode::kitty &&
      !chafa_term_info_have_seq(info, CHAFA_TERM_SEQ_BEGIN_KITTY_IMMEDIATE_IMAGE_V1))
    return PixelMode::symbols;
  if (wanted == PixelMode::sixel && !chafa_term_info_have_seq(info, CHAFA_TERM_SEQ_BEGIN_SIXELS))
    return PixelMode::symbols;
  return wanted;
}

struct ConfigDeleter {
  void operator()(ChafaCanvasConfig* c) const { chafa_canvas_config_unref(c); }
};
struct StringDeleter {
  void operator()(GString* s) const { g_string_free(s, TRUE); }
};

// The position is left out, since render sends it apart from the canvas: an image that only moves
// keeps its canvas.
bool same_geometry(const CellRect& a, const CellRect& b) {
  return a.columns == b.columns && a.rows == b.rows;
}

}  // namespace

ChafaImage::ChafaImage(const TerminalTraits& traits)
    : traits_(traits), term_info_(detect_term_info()) {
  // Set here and not in the initialiser list: pixels_ is declared before term_info_, so it would
  // be initialised before the terminal was detected.
  pixels_ = usable_pixels(traits.pixels, term_info_);
  // A frame is small: more threads than two cost more in starting than they save.
  chafa_set_n_threads(2);
}

void ChafaImage::CanvasDeleter::operator()(ChafaCanvas* canvas) const {
  chafa_canvas_unref(canvas);
}

ChafaImage::~ChafaImage() {
  // Members are destroyed after this body, so without the reset the canvas would outlive the
  // terminal info.
  canvas_.reset();
  chafa_term_info_unref(term_info_);
}

// An image is printed as one row, placed at the block's corner; the old image goes first on
// kitty, which would otherwise keep every image sent.
std::string ChafaImage::render(const GraphicsScreen& screen, const tty::Size& size,
                               const CellRect& place) {
  if (pixels_ == PixelMode::symbols || !to_rgba(screen, rgba_)) return {};
  ChafaCanvas* canvas = canvas_for(place, size);
  // The last argument is the length of a row in bytes, at 4 bytes a pixel.
  chafa_canvas_draw_all_pixels(canvas, CHAFA_PIXEL_RGBA8_UNASSOCIATED, rgba_.data(), screen.width,
                               screen.height, screen.width * 4);
  const std::unique_ptr<GString, StringDeleter> printed(chafa_canvas_print(canvas, term_info_));
  std::string out = pixels_ == PixelMode::kitty ? "\x1b_Ga=d\x1b\\" : "";
  out += "\x1b[" + std::to_string(place.row + 1) + ';' + std::to_string(place.column + 1) + 'H';
  // Taken by its length, so the end does not hang on a terminating zero.
  return out.append(printed->str, printed->len);
}

// One canvas serves every frame of the same size in the terminal.
ChafaCanvas* ChafaImage::canvas_for(const CellRect& place, const tty::Size& size) {
  // The cell's pixel size counts too: a font change can keep the columns and rows and still alter
  // the image's size.
  const bool same_cells =
      size.cell_width == canvas_size_.cell_width && size.cell_height == canvas_size_.cell_height;
  if (canvas_ && same_geometry(place, canvas_place_) && same_cells) return canvas_.get();
  const std::unique_ptr<ChafaCanvasConfig, ConfigDeleter> config(chafa_canvas_config_new());
  chafa_canvas_config_set_geometry(config.get(), place.columns, place.rows);
  // A terminal that does not report its cell size leaves chafa's own default in place.
  if (size.cell_width > 0 && size.cell_height > 0)
    chafa_canvas_config_set_cell_geometry(config.get(), size.cell_width, size.cell_height);
  // render has already returned for symbols, so whatever is not kitty here is sixel.
  chafa_canvas_config_set_pixel_mode(
      config.get(), pixels_ == PixelMode::kitty ? CHAFA_PIXEL_MODE_KITTY : CHAFA_PIXEL_MODE_SIXELS);
  chafa_canvas_config_set_dither_mode(config.get(), CHAFA_DITHER_MODE_NONE);
  chafa_canvas_config_set_preprocessing_enabled(config.get(), FALSE);
  canvas_.reset(chafa_canvas_new(config.get()));
  // Remembered together with the canvas, as the next call compares against them.
  canvas_place_ = place;
  canvas_size_ = size;
  return canvas_.get();
}

}  // namespace hdy
