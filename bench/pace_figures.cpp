/*
 * Turns a list of presentation times into printed pace figures. One pass takes each frame's time
 * on screen as the gap to the next frame and sorts it into sign errors or breaks. The spreads and
 * percentiles are printed from what that pass gathered, and the drift from the first to the last
 * sign comes at the end.
 */
#include "bench/pace_figures.h"

#include <algorithm>
#include <cmath>

namespace hdy {

namespace {

struct Spread {
  size_t count = 0;
  double sum = 0, largest = 0, smallest = 0;
  void add(double v) {
    // The first value replaces the initial zeros, which would otherwise pass for a smallest or
    // largest value; count therefore rises only after both tests.
    smallest = count == 0 ? v : std::min(smallest, v);
    largest = count == 0 ? v : std::max(largest, v);
    sum += v, ++count;
  }
  double mean() const { return count ? sum / double(count) : 0; }
};

// How long frame i stayed: until the next one was shown.
double shown_for(const std::vector<ShownFrame>& frames, size_t i) {
  return frames[i + 1].at_ms - frames[i].at_ms;
}

// The share `part` of the values lies at or below what this returns.
double percentile(std::vector<double> values, double part) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  // The index is cut down, not rounded: for 10 values and part 0.95, 0.95 * 9 = 8.55 picks index
  // 8, the second largest. Part 1 picks the largest.
  return values[size_t(part * double(values.size() - 1))];
}

void print_spread(std::FILE* out, const char* what, const Spread& s) {
  std::fprintf(out, "  %-34s %5zu, mean %8.2f ms, from %8.2f to %8.2f ms\n", what, s.count,
               s.mean(), s.smallest, s.largest);
}

}  // namespace

void report_pace(std::FILE* out, const std::vector<ShownFrame>& frames, unsigned display_ms,
                 unsigned break_ms) {
  Spread error, breaks, equal_breaks;
  std::vector<double> off;  // how far each sign's time was from display_ms, either way
  size_t first_sign = frames.size(), last_sign = 0, signs = 0;
  for (size_t i = 0; i + 1 < frames.size(); ++i) {
    const double shown = shown_for(frames, i);
    if (!frames[i].blank) {
      error.add(shown - display_ms);
      off.push_back(std::fabs(shown - display_ms));
      first_sign = std::min(first_sign, i), last_sign = i, ++signs;
    } else if (i > 0 && i + 2 < frames.size() && !frames[i - 1].blank) {
      // The frame before was a sign and the next is not the closing frame, so the wait after the
      // last sign stays out.
      breaks.add(shown);
      if (frames[i - 1].digest == frames[i + 1].digest) equal_breaks.add(shown);
    }
  }
  print_spread(out, "sign's time - display time:", error);
  std::fprintf(out, "  %-34s %8.2f ms; half within %.2f, 95 %% within %.2f, 99 %% within %.2f ms\n",
               "largest error of a sign:", percentile(off, 1), percentile(off, 0.5),
               percentile(off, 0.95), percentile(off, 0.99));
  print_spread(out, "break between two signs:", breaks);
  print_spread(out, "break between two equal signs:", equal_breaks);
  // Drift needs two signs. With 500 ms signs and 100 ms breaks, the third sign is due 2 * 600 =
  // 1200 ms after the first.
  if (signs < 2) return;
  const double due = double(signs - 1) * (display_ms + break_ms);
  std::fprintf(out, "  %-34s %8.2f ms over %zu signs\n",
               "drift of the last sign:", frames[last_sign].at_ms - frames[first_sign].at_ms - due,
               signs);
}

}  // namespace hdy
