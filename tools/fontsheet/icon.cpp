/*
 * Draws one glyph as a square icon, either as pixels or as SVG text. Both ways take the glyph's
 * segments and a Frame that centres them in the unit square, then scale up to their own size. The
 * pixel way marks covered sub-samples on a finer grid and averages them into colours; the SVG way
 * leaves the smoothing to the viewer.
 */
#include "tools/fontsheet/icon.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace hdy::sheet {

namespace {

constexpr uint32_t background = 0x0000AA;  // the PC's blue
constexpr uint32_t ink = 0xFFFF55;         // and its yellow
constexpr int samples = 4;                 // sub-samples per pixel in each direction
constexpr double line_width = 1.6;         // in font units

struct Point {
  double x, y;
};
struct Segment {
  Point a, b;
};

// The glyph's lines in font units, y pointing down, the pen starting at the origin.
std::vector<Segment> glyph_segments(const ChrFont& font, int code) {
  std::vector<Segment> segments;
  Point pen{0, 0};
  for (const StrokeOp& op : font.glyph(code)) {
    // Glyph y points up and image y down, hence the minus.
    const Point to{double(op.x), -double(op.y)};
    if (op.draw) segments.push_back({pen, to});
    // The pen follows moves as well as lines, so a move sets where the next segment starts.
    pen = to;
  }
  return segments;
}

// Font units to the square [0, 1]: the glyph's ink centred, its larger side 80 % of the square.
struct Frame {
  // left and top are the square's corner in font units; scale is 1 over its side.
  double left, top, scale;
  Point map(Point p) const { return {(p.x - left) * scale, (p.y - top) * scale}; }
};

Frame frame_of(const std::vector<Segment>& segments) {
  double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
  for (const Segment& s : segments)
    for (const Point& p : {s.a, s.b})
      x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x),
      y1 = std::max(y1, p.y);
  // Without segments the limits are still at their starting values and would give a negative side.
  if (segments.empty()) return {0, 0, 1};
  // Ink over x 0..20 and y -40..0 gives a side of 40 / 0.8 = 50, left -15 and top -45. It maps to
  // 0.3..0.7 across and 0.1..0.9 down.
  const double side = std::max(x1 - x0, y1 - y0) / 0.8;
  return {(x0 + x1 - side) / 2, (y0 + y1 - side) / 2, 1 / side};
}

double distance(Point p, const Segment& s) {
  // length is the squared length, which the projection below divides by. Clamping t to 0..1
  // measures beyond the ends from the end point, which gives round caps; a segment of no length is
  // treated as a point.
  const double dx = s.b.x - s.a.x, dy = s.b.y - s.a.y, length = dx * dx + dy * dy;
  const double t =
      length > 0 ? std::clamp(((p.x - s.a.x) * dx + (p.y - s.a.y) * dy) / length, 0.0, 1.0) : 0;
  return std::hypot(p.x - s.a.x - t * dx, p.y - s.a.y - t * dy);
}

// Marks the sub-samples within half a line width of the segment (all in sub-sample units).
void cover(std::vector<bool>& covered, int side, const Segment& s, double radius) {
  // Only the box around the segment, widened by the radius and cut to the grid, is tested, which
  // also keeps the index into covered in range.
  const int x0 = std::max(0, int(std::floor(std::min(s.a.x, s.b.x) - radius)));
  const int x1 = std::min(side - 1, int(std::ceil(std::max(s.a.x, s.b.x) + radius)));
  const int y0 = std::max(0, int(std::floor(std::min(s.a.y, s.b.y) - radius)));
  const int y1 = std::min(side - 1, int(std::ceil(std::max(s.a.y, s.b.y) + radius)));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x)
      if (distance({x + 0.5, y + 0.5}, s) <= radius) covered[size_t(y * side + x)] = true;
}

// Mixes each colour channel separately; coverage must lie in 0..1. At 0.5 every channel comes to
// 127.5 and rounds to 128, giving 0x808080.
uint32_t blend(double coverage) {
  uint32_t out = 0;
  for (int shift : {16, 8, 0}) {
    const double from = (background >> shift) & 0xFF, to = (ink >> shift) & 0xFF;
    out |= uint32_t(std::lround(from + (to - from) * coverage)) << shift;
  }
  return out;
}

// Each pixel's share of covered sub-samples.
RgbImage resolve(const std::vector<bool>& covered, int size) {
  RgbImage image{size, size, std::vector<uint32_t>(size_t(size * size))};
  const int side = size * samples;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      int count = 0;
      for (int sy = 0; sy < samples; ++sy)
        for (int sx = 0; sx < samples; ++sx)
          count += covered[size_t((y * samples + sy) * side + x * samples + sx)];
      // With 4 by 4 sub-samples, 8 covered ones make a coverage of 0.5.
      image.pixels[size_t(y * size + x)] = blend(double(count) / (samples * samples));
    }
  return image;
}

}  // namespace

RgbImage icon_image(const ChrFont& font, int code, int size) {
  const std::vector<Segment> segments = glyph_segments(font, code);
  const Frame frame = frame_of(segments);
  const int side = size * samples;
  // Small icons keep their lines at least a pixel wide.
  const double radius = std::max(line_width * frame.scale * side, double(samples)) / 2;
  // One flag per sub-sample: where segments overlap it is merely set again, so joints come out no
  // stronger than the rest.
  std::vector<bool> covered(size_t(side * side));
  for (const Segment& s : segments) {
    const Point a = frame.map(s.a), b = frame.map(s.b);
    cover(covered, side, {{a.x * side, a.y * side}, {b.x * side, b.y * side}}, radius);
  }
  return resolve(covered, size);
}

std::string icon_svg(const ChrFont& font, int code) {
  const std::vector<Segment> segments = glyph_segments(font, code);
  const Frame frame = frame_of(segments);
  std::ostringstream svg;
  // The two colours repeat background and ink as text and must be changed along with them.
  svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 256 256\" width=\"256\" "
         "height=\"256\">\n<rect width=\"256\" height=\"256\" fill=\"#0000AA\"/>\n"
         "<path fill=\"none\" stroke=\"#FFFF55\" stroke-linecap=\"round\" "
         "stroke-linejoin=\"round\" stroke-width=\""
      << line_width * frame.scale * 256 << "\" d=\"";
  // Each segment is a subpath of its own, so it is the round caps that close the corners between
  // consecutive lines.
  for (const Segment& s : segments) {
    const Point a = frame.map(s.a), b = frame.map(s.b);
    svg << "M" << a.x * 256 << " " << a.y * 256 << "L" << b.x * 256 << " " << b.y * 256;
  }
  svg << "\"/>\n</svg>\n";
  return svg.str();
}

}  // namespace hdy::sheet
