#include "host/sdl/sdl_window.h"

#include <algorithm>

namespace hdy {

namespace {

constexpr int aspect_x = 4;
constexpr int aspect_y = 3;
constexpr int preferred_width = 960;
constexpr int smallest_width = 320;

// The largest 4:3 window of at most the preferred size that fits on the desktop.
SDL_Point first_window_size() {
  SDL_Rect usable{0, 0, preferred_width, preferred_width * aspect_y / aspect_x};
  SDL_GetDisplayUsableBounds(0, &usable);
  const int width = std::clamp(std::min(usable.w, usable.h * aspect_x / aspect_y), smallest_width,
                               preferred_width);
  return {width, width * aspect_y / aspect_x};
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::open(const char* title) {
  const SDL_Point size = first_window_size();
  SDL_Window* window =
      SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) return nullptr;
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
  if (!renderer) {
    SDL_DestroyWindow(window);
    return nullptr;
  }
  SDL_SetWindowMinimumSize(window, smallest_width, smallest_width * aspect_y / aspect_x);
  return std::unique_ptr<SdlWindow>(new SdlWindow(window, renderer));
}

SdlWindow::~SdlWindow() {
  if (texture_) SDL_DestroyTexture(texture_);
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
}

bool SdlWindow::fit_texture(int width, int height) {
  if (texture_ && texture_width_ == width && texture_height_ == height) return true;
  if (texture_) SDL_DestroyTexture(texture_);
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                               width, height);
  texture_width_ = texture_ ? width : 0;
  texture_height_ = texture_ ? height : 0;
  if (texture_) SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
  return texture_ != nullptr;
}

void SdlWindow::show(const RgbImage& image) {
  if (image.width <= 0 || image.height <= 0 || !fit_texture(image.width, image.height)) return;
  SDL_UpdateTexture(texture_, nullptr, image.pixels.data(), image.width * int(sizeof(uint32_t)));
  redraw();
}

// The 4:3 rectangle centred in the window's drawable area.
SDL_Rect SdlWindow::picture_area() const {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  const int w = std::min(width, height * aspect_x / aspect_y);
  const int h = std::min(height, w * aspect_y / aspect_x);
  return {(width - w) / 2, (height - h) / 2, w, h};
}

void SdlWindow::redraw() {
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  if (texture_) {
    const SDL_Rect area = picture_area();
    SDL_RenderCopy(renderer_, texture_, nullptr, &area);
  }
  SDL_RenderPresent(renderer_);
}

void SdlWindow::toggle_fullscreen() {
  const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  redraw();
}

}  // namespace hdy
