#include "render/graphics/text_runs.h"

#include <algorithm>
#include <utility>

#include "machine/machine.h"
#include "render/graphics/graphics.h"
#include "render/graphics/graphics_state.h"

namespace hdy {

namespace {

// The prompts' font and the bitmap font hold letters; other fonts hold pictures (the hands,
// the dictionary's signs).
bool letters_font() {
  const GraphicsState& g = graphics_state();
  if (g.font == DEFAULT_FONT) return true;
  const ChrFont* font = graphics_font(g.font);
  return font && font->name == "LITT";
}

}  // namespace

void keep_text_run(TextRun run) {
  if (graphics_state().direction != HORIZ_DIR || !letters_font() || run.text.empty()) return;
  run.color = uint8_t(graphics_state().color);
  std::vector<TextRun>& runs = machine_display().gfx.text_runs;
  std::erase_if(runs, [&](const TextRun& r) { return r.left == run.left && r.top == run.top; });
  runs.push_back(std::move(run));
}

}  // namespace hdy
