/*
 * Converts strokes to pen operations and works on them in floating point, so that scaling and
 * dashing do not gather rounding errors. Rounding to whole units and the range check come at the
 * end, and each operation carries its source place so that a fault found there can still name a
 * statement. Reflection takes already rounded operations and puts them through the same check
 * again.
 */
#include "tools/fontc/glyph_geometry.h"

#include <algorithm>
#include <cmath>

namespace hdy::fontc {

namespace {

constexpr double dash_length = 3, gap_length = 2;
// Lengths below this count as zero, absorbing what floating-point subtraction leaves over.
constexpr double tiny = 1e-9;

PenOp op_at(const Point& p, bool draw, const Where& where) {
  return {draw, double(p.x), double(p.y), where};
}

double polyline_length(const std::vector<Point>& points) {
  double length = 0;
  for (size_t i = 1; i < points.size(); ++i)
    length += std::hypot(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y);
  return length;
}

// Walks a polyline, putting the pen down for `on` units and lifting it for `off`, in turn.
class Dasher {
 public:
  Dasher(double on, double off, const Where& where)
      : on_(on), off_(off), left_(on), where_(where) {}
  void segment(const Point& a, const Point& b);
  PenOps ops;

 private:
  void emit(bool draw, const Point& a, const Point& b, double t);
  // left_ is what remains of the current dash or gap. It lasts from one segment to the next, so a
  // dash can bend round a corner.
  double on_, off_, left_;
  // pen_at_ is true while the last operation ended at the current point, so a dash that continues
  // needs no new move.
  bool down_ = true, pen_at_ = false;
  Where where_;
};

void Dasher::segment(const Point& a, const Point& b) {
  const double length = std::hypot(b.x - a.x, b.y - a.y);
  // t is the distance covered along the segment. A segment of zero length never enters the loop,
  // so the divisions by length are not reached.
  for (double t = 0; length - t > tiny;) {
    const double step = std::min(left_, length - t);
    if (down_ && !pen_at_) emit(false, a, b, t / length);
    if (down_) emit(true, a, b, (t + step) / length);
    pen_at_ = down_;
    t += step;
    left_ -= step;
    // The segment ended before the dash or gap did; the rest is used up in the next segment.
    if (left_ > tiny) continue;
    down_ = !down_;
    left_ = down_ ? on_ : off_;
    pen_at_ = false;
  }
}

void Dasher::emit(bool draw, const Point& a, const Point& b, double t) {
  ops.push_back({draw, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, where_});
}

void apply_step(PenOp& op, const Step& s) {
  switch (s.kind) {
    case StepKind::translate:
      op.x += s.a;
      op.y += s.b;
      break;
    case StepKind::scale:
      op.x = op.x * s.a / s.b;
      op.y = op.y * s.c / s.d;
      break;
    case StepKind::rotate:
      // Each quarter turn maps (x, y) to (-y, x), so (3, 1) becomes (-1, 3).
      for (int i = 0; i < s.a; ++i) op = {op.draw, -op.y, op.x, op.where};
      break;
    case StepKind::flip:
      op.x = -op.x;
      break;
  }
}

int checked(double value, const Where& where, int glyph) {
  // Halves round away from zero. The check follows the rounding, so 63.4 passes as 63 but 63.5
  // becomes 64 and is refused.
  const long whole = std::lround(value);
  if (whole < min_coordinate || whole > max_coordinate)
    throw SourceError(where, "coordinate " + std::to_string(whole) + " of character " +
                                 code_name(glyph) + " is outside -64..63");
  return int(whole);
}

}  // namespace

PenOps path_ops(const Stroke& path) {
  PenOps ops;
  // Only the first point finds ops empty, so it becomes the pen move and the others lines.
  for (const Point& p : path.points) ops.push_back(op_at(p, !ops.empty(), path.where));
  return ops;
}

PenOps dash_ops(const Stroke& dash) {
  const double length = polyline_length(dash.points);
  // A polyline without length becomes a dot: a move and a line to the same point. At least one
  // point is needed.
  if (length < tiny)
    return {op_at(dash.points[0], false, dash.where), op_at(dash.points[0], true, dash.where)};
  // Fits n dashes and n - 1 gaps so that the line starts and ends with a dash. For length 20, 22 /
  // 5 rounds to 4 dashes; fit is 20 / 18, giving dashes of about 3.33 and gaps of 2.22. A short
  // line gets one solid dash.
  const double n = std::max(1.0, std::round((length + gap_length) / (dash_length + gap_length)));
  const double fit = length / (n * dash_length + (n - 1) * gap_length);
  Dasher dasher(dash_length * fit, gap_length * fit, dash.where);
  for (size_t i = 1; i < dash.points.size(); ++i)
    dasher.segment(dash.points[i - 1], dash.points[i]);
  return dasher.ops;
}

// Steps apply in the order given, and the order matters: moving and then scaling also scales the
// move.
void apply_steps(PenOps& ops, const std::vector<Step>& steps) {
  for (const Step& s : steps)
    for (PenOp& op : ops) apply_step(op, s);
}

void place(PenOps& ops, const Where& where) {
  for (PenOp& op : ops) op.where = where;
}

PenOps pen_ops(const std::vector<GlyphOp>& ops, const Where& where) {
  PenOps pen;
  for (const GlyphOp& op : ops) pen.push_back({op.draw, double(op.x), double(op.y), where});
  return pen;
}

std::vector<GlyphOp> round_ops(const PenOps& ops, int glyph) {
  std::vector<GlyphOp> whole;
  for (const PenOp& op : ops)
    whole.push_back({op.draw, checked(op.x, op.where, glyph), checked(op.y, op.where, glyph)});
  return whole;
}

std::vector<GlyphOp> reflect(const std::vector<GlyphOp>& ops, int width, const Where& where,
                             int glyph) {
  PenOps pen = pen_ops(ops, where);
  // With width 10, x 3 becomes 7. The result can leave the range even when x was inside it: width
  // 60 and x -10 give 70.
  for (PenOp& op : pen) op.x = width - op.x;
  return round_ops(pen, glyph);
}

}  // namespace hdy::fontc
