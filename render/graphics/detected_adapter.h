#pragma once
// The adapter found at start-up, in the codes the configuration record keeps.
#include <cstdint>

namespace hdy {

struct DetectedAdapter {
  int16_t driver = 0;  // 1 CGA (also MCGA), 3 EGA, 9 VGA, -1 none usable
  int16_t mode = 0;
};

// Asks detectgraph and keeps the answer, folded into the three adapters the program knows.
void detect_adapter();
// What detect_adapter found; zero before it ran. Tests set it for the machine they pretend.
DetectedAdapter& detected_adapter();

}  // namespace hdy
