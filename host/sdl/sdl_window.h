#pragma once
// The one window: shows an RGB picture at 4:3 in the middle of the window whatever its size
// (black bars fill the rest), sharp-bilinear scaled into the window's own pixels; resizable,
// and full screen on request. A change to part of the picture redraws only that part.
#include <SDL.h>

#include <memory>
#include <vector>

#include "host/common/raster.h"
#include "host/sdl/sharp_bilinear.h"
#include "image/png_writer.h"

namespace hdy {

class SdlWindow {
 public:
  // nullptr when no window can be opened (no display).
  static std::unique_ptr<SdlWindow> open(const char* title);
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;
  ~SdlWindow();

  // Shows `picture`, which the caller keeps alive and unmoved for the redraws.
  void show(const RgbImage& picture);
  // Shows the blocks of the shown picture that changed.
  void update(const std::vector<PixelRect>& changed);
  // Draws the picture again whole, after the window was exposed, resized or reset.
  void redraw();
  void toggle_fullscreen();

 private:
  explicit SdlWindow(SDL_Window* window) : window_(window) {}
  bool fit_window();
  void cover_display(bool cover);
  void draw_part(PixelRect changed, std::vector<SDL_Rect>& drawn);

  SDL_Window* window_;
  const RgbImage* picture_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // the window's, owned by SDL
  SDL_Surface* scaled_ = nullptr;   // ours: the picture at the window's size, in our format
  Placement place_;
  SharpBilinear scaler_;
  // Without a window manager nothing makes the window full screen: it covers the display by
  // its own size and place instead, and goes back to this place after.
  bool covering_ = false;
  SDL_Rect windowed_{};
};

}  // namespace hdy
