#pragma once
// Graphics screens as real images, for terminals that show kitty's or sixel images: chafa
// encodes every pixel of the screen in the terminal's own sequences.
#include <memory>
#include <string>
#include <vector>

#include "host/terminal/graphics_frame.h"
#include "host/terminal/terminal_traits.h"
#include "host/terminal/tty.h"
#include "machine/screen.h"

// chafa's types, kept out of the headers of those who use us.
struct ChafaCanvas;
struct ChafaTermInfo;

namespace hdy {

class ChafaImage {
 public:
  explicit ChafaImage(const TerminalTraits& traits);
  ~ChafaImage();
  ChafaImage(const ChafaImage&) = delete;
  ChafaImage& operator=(const ChafaImage&) = delete;

  // The traits' image form where chafa knows the terminal's sequences for it, else symbols.
  PixelMode pixels() const { return pixels_; }
  // The bytes that show `screen` as one image in the cells of `place`; empty when the screen's
  // pixels do not match its size.
  std::string render(const GraphicsScreen& screen, const tty::Size& size, const CellRect& place);

 private:
  struct CanvasDeleter {
    void operator()(ChafaCanvas* canvas) const;
  };
  ChafaCanvas* canvas_for(const CellRect& place, const tty::Size& size);

  TerminalTraits traits_;
  PixelMode pixels_;
  ChafaTermInfo* term_info_;
  std::unique_ptr<ChafaCanvas, CanvasDeleter> canvas_;
  CellRect canvas_place_;
  tty::Size canvas_size_;
  std::vector<uint8_t> rgba_;
};

}  // namespace hdy
