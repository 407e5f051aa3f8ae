#pragma once
// The one window: shows an RGB picture at 4:3 in the middle of the window whatever its size
// (black bars fill the rest), scaled nearest-neighbour; resizable, and full screen on request.
#include <SDL.h>

#include <memory>

#include "image/png_writer.h"

namespace hdy {

class SdlWindow {
 public:
  // nullptr when no window can be opened (no display).
  static std::unique_ptr<SdlWindow> open(const char* title);
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;
  ~SdlWindow();

  // Shows `image` and keeps it for redraws.
  void show(const RgbImage& image);
  // Draws the last picture again, after the window was exposed or resized.
  void redraw();
  void toggle_fullscreen();

 private:
  SdlWindow(SDL_Window* window, SDL_Renderer* renderer) : window_(window), renderer_(renderer) {}
  bool fit_texture(int width, int height);
  SDL_Rect picture_area() const;

  SDL_Window* window_;
  SDL_Renderer* renderer_;
  SDL_Texture* texture_ = nullptr;
  int texture_width_ = 0;
  int texture_height_ = 0;
};

}  // namespace hdy
