#pragma once
// The pace of a spelling as its presented frames show it: how long each sign and each break
// between two signs stayed on screen, and how far the last sign drifted from its schedule.
#include <cstdint>
#include <cstdio>
#include <vector>

namespace hdy {

struct ShownFrame {
  double at_ms;     // when presenting it had finished
  bool blank;       // the cleared screen of a break
  uint64_t digest;  // tells equal pictures apart from different ones
};

// Reports on `out`: signs shown, the mean, the spread and the percentiles of a sign's error
// (its time against display_ms), the breaks (all, and those between two equal signs), and the drift
// of the last sign from the first by (display_ms + break_ms) a sign. `frames` ends with the first
// frame after the spelling (the menu), which ends the last sign's break.
void report_pace(std::FILE* out, const std::vector<ShownFrame>& frames, unsigned display_ms,
                 unsigned break_ms);

}  // namespace hdy
