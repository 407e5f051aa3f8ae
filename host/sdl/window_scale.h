#pragma once
// The arithmetic of showing the machine's picture in a window, apart from SDL so that it is
// tested on its own: the window's first size, the 4:3 area inside it, and the sharp-bilinear
// scale (a whole-number nearest scale first, then a linear one for what is left), which gives
// every screen pixel the same weight however the window is sized.
#include <cstdint>
#include <vector>

namespace hdy {

struct Size2 {
  int width = 0;
  int height = 0;
  bool operator==(const Size2&) const = default;
};

// 320x240 is the 4:3 picture of the smallest mode; the window's first size is its largest
// whole multiple that fits the usable area less the window's decorations, or the largest 4:3
// size within that area when even one does not fit.
inline constexpr Size2 window_unit{320, 240};
Size2 first_window_size(Size2 usable, Size2 decorations);

// The largest 4:3 block centred in a drawable area of `area`: its corner and size.
struct Placement {
  int x = 0;
  int y = 0;
  Size2 size;
};
Placement picture_placement(Size2 area);

// The whole-number nearest scale taken first along one axis: the smallest multiple of `source`
// that reaches `target`, so that the linear scale after it only ever shrinks, by less than
// half, and blends no more than the one pixel at each edge (1 when `target` is smaller).
int integer_prescale(int source, int target);

// For one output pixel along an axis: the two source pixels it lies between and the weight of
// the second, in 256ths.
struct AxisSample {
  int first = 0;
  int second = 0;
  int weight = 0;
};
std::vector<AxisSample> axis_samples(int source, int target);

}  // namespace hdy
