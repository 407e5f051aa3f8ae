// Watches a window from outside, as a viewer's eye would: polls its picture on the X server and,
// each time it changes, notes when (ms from the start). At the end it prints each change, with
// whether the picture is one plain colour (a cleared screen), and writes it as frame-NNN.png
// into the output folder (only then, so that writing does not slow the watching).
//   hdy_window_frames <window id> <seconds> <output folder>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "image/png_writer.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Change {
  double at_ms;
  XImage* image;
};

hdy::RgbImage to_rgb(XImage* image) {
  hdy::RgbImage rgb{image->width, image->height, {}};
  rgb.pixels.reserve(size_t(rgb.width) * size_t(rgb.height));
  for (int y = 0; y < rgb.height; ++y)
    for (int x = 0; x < rgb.width; ++x)
      rgb.pixels.push_back(uint32_t(XGetPixel(image, x, y)) & 0xFFFFFF);
  return rgb;
}

bool plain(const hdy::RgbImage& image) {
  for (uint32_t p : image.pixels)
    if (p != image.pixels.front()) return false;
  return true;
}

bool same(const XImage* a, const XImage* b) {
  const size_t bytes = size_t(a->bytes_per_line) * size_t(a->height);
  return b && a->bytes_per_line == b->bytes_per_line && a->height == b->height &&
         std::equal(a->data, a->data + bytes, b->data);
}

std::vector<Change> watch(Display* x, Window window, int seconds) {
  XWindowAttributes size;
  XGetWindowAttributes(x, window, &size);
  const auto start = Clock::now();
  std::vector<Change> changes;
  while (Clock::now() - start < std::chrono::seconds(seconds)) {
    XImage* image =
        XGetImage(x, window, 0, 0, unsigned(size.width), unsigned(size.height), AllPlanes, ZPixmap);
    if (!image) break;
    if (!changes.empty() && same(image, changes.back().image)) {
      XDestroyImage(image);
      continue;
    }
    changes.push_back(
        {std::chrono::duration<double, std::milli>(Clock::now() - start).count(), image});
  }
  return changes;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: hdy_window_frames <window id> <seconds> <output folder>\n");
    return 2;
  }
  Display* x = XOpenDisplay(nullptr);
  if (!x) return 1;
  const std::vector<Change> changes =
      watch(x, Window(std::strtoul(argv[1], nullptr, 0)), std::atoi(argv[2]));
  for (size_t i = 0; i < changes.size(); ++i) {
    const hdy::RgbImage rgb = to_rgb(changes[i].image);
    char name[32];
    std::snprintf(name, sizeof name, "frame-%03zu.png", i + 1);
    std::printf("%9.1f ms  %s  %s\n", changes[i].at_ms, plain(rgb) ? "plain" : "drawn", name);
    hdy::write_png(std::string(argv[3]) + "/" + name, rgb);
    XDestroyImage(changes[i].image);
  }
  XCloseDisplay(x);
}
