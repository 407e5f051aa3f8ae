/*
 * Scales a picture, or a changed block of it, into a 32-bit pixel buffer by blending at most four
 * source pixels for each output pixel. configure works out once per pair of sizes which source
 * columns and rows every output pixel lies between, and draw uses those tables to find the output
 * block that a source block touches and to fill it. configure must therefore run before draw
 * whenever either size changes.
 */
#include "host/sdl/sharp_bilinear.h"

#include <algorithm>

namespace hdy {

namespace {

// Half open: end is one past the last output pixel.
struct Span {
  int first = 0;
  int end = 0;
};

// The output pixels whose samples touch source pixels first..first+count-1.
Span reached(const std::vector<AxisSample>& samples, int first, int count) {
  const int last = first + count - 1;
  // Starts as an empty span with first past end, so the first hit sets both; with no hit it stays
  // so, and draw reports a width or height of 0.
  Span span{int(samples.size()), 0};
  for (int out = 0; out < int(samples.size()); ++out) {
    const AxisSample& s = samples[size_t(out)];
    if (s.second < first || s.first > last) continue;
    span.first = std::min(span.first, out);
    span.end = out + 1;
  }
  return span;
}

uint32_t mix(uint32_t a, uint32_t b, int weight) {
  if (weight == 0 || a == b) return a;
  const auto w = uint32_t(weight);
  // Red and blue share one multiplication: a channel times 256 needs 16 bits, so blue cannot spill
  // into red. Weight 64 between 0 and 255 gives 255 * 64 / 256 = 63.
  const uint32_t red_blue = ((a & 0xFF00FF) * (256 - w) + (b & 0xFF00FF) * w) >> 8;
  const uint32_t green = ((a & 0x00FF00) * (256 - w) + (b & 0x00FF00) * w) >> 8;
  return (red_blue & 0xFF00FF) | (green & 0x00FF00);
}

// Most output pixels lie inside one colour: those are a copy.
uint32_t sample(const uint32_t* upper, const uint32_t* lower, const AxisSample& column,
                const AxisSample& row) {
  const uint32_t a = upper[column.first], b = upper[column.second];
  const uint32_t c = lower[column.first], d = lower[column.second];
  if (a == b && a == c && a == d) return a;
  return mix(mix(a, b, column.weight), mix(c, d, column.weight), row.weight);
}

}  // namespace

void SharpBilinear::configure(Size2 source, Size2 target) {
  if (source == source_ && target == target_) return;
  source_ = source;
  target_ = target;
  columns_ = axis_samples(source.width, target.width);
  rows_ = axis_samples(source.height, target.height);
}

PixelRect SharpBilinear::draw(const RgbImage& picture, PixelRect changed, uint32_t* out,
                              int pitch) const {
  // The tables index the picture by the configured size; another size would read the wrong pixels
  // or past the end.
  if (picture.width != source_.width || picture.height != source_.height) return {};
  const Span xs = reached(columns_, changed.x, changed.width);
  const Span ys = reached(rows_, changed.y, changed.height);
  for (int y = ys.first; y < ys.end; ++y) {
    const AxisSample& row = rows_[size_t(y)];
    const uint32_t* upper = &picture.pixels[size_t(row.first) * size_t(picture.width)];
    const uint32_t* lower = &picture.pixels[size_t(row.second) * size_t(picture.width)];
    uint32_t* line = out + size_t(y) * size_t(pitch);
    for (int x = xs.first; x < xs.end; ++x)
      line[x] = sample(upper, lower, columns_[size_t(x)], row);
  }
  return {xs.first, ys.first, std::max(xs.end - xs.first, 0), std::max(ys.end - ys.first, 0)};
}

}  // namespace hdy
