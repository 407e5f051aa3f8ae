#include "host/sdl/sdl_window.h"

#include <algorithm>

namespace hdy {

namespace {

struct Borders {
  int top = 0, left = 0, bottom = 0, right = 0;
};

Borders borders(SDL_Window* window) {
  Borders b;
  if (SDL_GetWindowBordersSize(window, &b.top, &b.left, &b.bottom, &b.right) != 0) return {};
  return b;
}

// The window's place: its size fitted to the display's usable area with its decorations, and
// centred in that area.
SDL_Rect first_place(int display, const Borders& b) {
  SDL_Rect usable{0, 0, 1024, 768};
  SDL_GetDisplayUsableBounds(display, &usable);
  const Size2 size = first_window_size({usable.w, usable.h}, {b.left + b.right, b.top + b.bottom});
  return {usable.x + b.left + (usable.w - b.left - b.right - size.width) / 2,
          usable.y + b.top + (usable.h - b.top - b.bottom - size.height) / 2, size.width,
          size.height};
}

// A window manager tells the decorations' size only once the window is mapped: the window
// is fitted again then, when they take more room than was left.
void refit_with_borders(SDL_Window* window) {
  const Borders b = borders(window);
  if (b.top + b.bottom + b.left + b.right == 0) return;
  const SDL_Rect place = first_place(std::max(SDL_GetWindowDisplayIndex(window), 0), b);
  int width = 0;
  SDL_GetWindowSize(window, &width, nullptr);
  if (place.w >= width) return;
  SDL_SetWindowSize(window, place.w, place.h);
  SDL_SetWindowPosition(window, place.x, place.y);
}

PixelRect whole(const RgbImage& picture) {
  return {0, 0, picture.width, picture.height};
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::open(const char* title) {
  const SDL_Rect place = first_place(0, {});
  SDL_Window* window =
      SDL_CreateWindow(title, place.x, place.y, place.w, place.h, SDL_WINDOW_RESIZABLE);
  if (!window) return nullptr;
  SDL_SetWindowMinimumSize(window, window_unit.width, window_unit.height);
  refit_with_borders(window);
  return std::unique_ptr<SdlWindow>(new SdlWindow(window));
}

SdlWindow::~SdlWindow() {
  if (scaled_) SDL_FreeSurface(scaled_);
  SDL_DestroyWindow(window_);
}

// The window's surface is made anew by SDL after every change of size; ours follows it.
bool SdlWindow::fit_window() {
  surface_ = SDL_GetWindowSurface(window_);
  if (!surface_) return false;
  if (!scaled_ || scaled_->w != surface_->w || scaled_->h != surface_->h) {
    if (scaled_) SDL_FreeSurface(scaled_);
    scaled_ =
        SDL_CreateRGBSurfaceWithFormat(0, surface_->w, surface_->h, 32, SDL_PIXELFORMAT_RGB888);
  }
  place_ = picture_placement({surface_->w, surface_->h});
  if (picture_) scaler_.configure({picture_->width, picture_->height}, place_.size);
  return scaled_ != nullptr;
}

void SdlWindow::show(const RgbImage& picture) {
  picture_ = &picture;
  redraw();
}

void SdlWindow::redraw() {
  if (!fit_window()) return;
  SDL_FillRect(scaled_, nullptr, 0);
  std::vector<SDL_Rect> drawn;
  if (picture_) draw_part(whole(*picture_), drawn);
  SDL_BlitSurface(scaled_, nullptr, surface_, nullptr);
  SDL_UpdateWindowSurface(window_);
}

void SdlWindow::update(const std::vector<PixelRect>& changed) {
  if (!picture_ || !surface_ || SDL_GetWindowSurface(window_) != surface_) return redraw();
  std::vector<SDL_Rect> drawn;
  for (const PixelRect& part : changed) draw_part(part, drawn);
  for (SDL_Rect& rect : drawn) SDL_BlitSurface(scaled_, &rect, surface_, &rect);
  SDL_UpdateWindowSurfaceRects(window_, drawn.data(), int(drawn.size()));
}

void SdlWindow::draw_part(PixelRect changed, std::vector<SDL_Rect>& drawn) {
  const int pitch = scaled_->pitch / int(sizeof(uint32_t));
  uint32_t* corner = static_cast<uint32_t*>(scaled_->pixels) + place_.y * pitch + place_.x;
  const PixelRect out = scaler_.draw(*picture_, changed, corner, pitch);
  if (out.width > 0 && out.height > 0)
    drawn.push_back({place_.x + out.x, place_.y + out.y, out.width, out.height});
}

// SDL's full screen is a request to the window manager, which frames the window; with no frame
// there may be nobody to ask, and the window covers the display itself.
void SdlWindow::toggle_fullscreen() {
  if (covering_) return cover_display(false);
  const Borders b = borders(window_);
  const bool framed = b.top + b.left + b.bottom + b.right > 0;
  const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  if (!framed && !full) return cover_display(true);
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  redraw();
}

void SdlWindow::cover_display(bool cover) {
  SDL_Rect place = windowed_;
  if (cover) {
    SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
    SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window_), 0), &place);
  }
  covering_ = cover;
  SDL_SetWindowBordered(window_, cover ? SDL_FALSE : SDL_TRUE);
  SDL_SetWindowPosition(window_, place.x, place.y);
  SDL_SetWindowSize(window_, place.w, place.h);
  redraw();
}

}  // namespace hdy
