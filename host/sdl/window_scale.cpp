/*
 * Works out window sizes and the sampling tables in whole pixels, with no state. The first two
 * sizes keep the picture at 4:3, and axis_samples treats one axis at a time, so the caller asks
 * once for columns and once for rows.
 */
#include "host/sdl/window_scale.h"

#include <algorithm>
#include <cmath>

namespace hdy {

namespace {

constexpr int aspect_x = 4;
constexpr int aspect_y = 3;

Size2 largest_4_3_within(Size2 area) {
  // At least 4 wide, so the height never falls below 3 even when the room is zero or negative.
  const int width = std::max(std::min(area.width, area.height * aspect_x / aspect_y), aspect_x);
  return {width, width * aspect_y / aspect_x};
}

}  // namespace

Size2 first_window_size(Size2 usable, Size2 decorations) {
  const Size2 room{usable.width - decorations.width, usable.height - decorations.height};
  // The tighter axis decides: room of 1920x1000 holds 6 units across but 4 down, which gives
  // 1280x960.
  const int multiple = std::min(room.width / window_unit.width, room.height / window_unit.height);
  if (multiple < 1) return largest_4_3_within(room);
  return {window_unit.width * multiple, window_unit.height * multiple};
}

Placement picture_placement(Size2 area) {
  // In 1000x600 the height limits the width to 800, leaving a bar of 100 on each side.
  const int width = std::min(area.width, area.height * aspect_x / aspect_y);
  const int height = std::min(area.height, width * aspect_y / aspect_x);
  return {(area.width - width) / 2, (area.height - height) / 2, {width, height}};
}

int integer_prescale(int source, int target) {
  if (source <= 0) return 1;
  // Rounds up: 320 to 1000 gives 1319 / 320 = 4.
  return std::max(1, (target + source - 1) / source);
}

// The output pixel's centre, taken into the prescaled picture, falls between two of its pixel
// centres; each of those is one source pixel repeated `scale` times.
std::vector<AxisSample> axis_samples(int source, int target) {
  std::vector<AxisSample> samples(size_t(std::max(target, 0)));
  const int scale = integer_prescale(source, target);
  const int prescaled = source * scale;
  for (int out = 0; out < target; ++out) {
    // For 2 pixels to 3 the scale is 2 and the prescaled width 4; output 1 falls at 1.5, between
    // prescaled pixels 1 and 2, which are source pixels 0 and 1 at weight 128.
    const double at = (out + 0.5) * prescaled / target - 0.5;
    const int left = std::clamp(int(std::floor(at)), 0, prescaled - 1);
    const int right = std::min(left + 1, prescaled - 1);
    const int weight = std::clamp(int(std::lround((at - left) * 256)), 0, 256);
    samples[size_t(out)] = {left / scale, right / scale, weight};
  }
  return samples;
}

}  // namespace hdy
