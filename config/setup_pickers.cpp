#include <cstdint>
#include <span>

#include "config/adapter_clamp.h"
#include "config/config.h"
#include "config/config_colors.h"
#include "config/setup_box.h"
#include "config/setup_parts.h"
#include "config/setup_tables.h"
#include "textui/drain_keys.h"
#include "textui/menu.h"
#include "textui/write_at.h"

namespace hdy {

namespace {

constexpr BoxRect foreground_box{60, 3, 77, 20}, background_box{60, 3, 75, 12},
    cga_hand_color_box{60, 3, 77, 7}, adapter_box{60, 3, 68, 7}, words_box{60, 3, 75, 6},
    hand_side_box{60, 3, 68, 6}, cga_notice_box{60, 3, 79, 7};

// Bit n set: entry n cannot be chosen.
using RefusedEntries = uint32_t;

// The entry of `color` in a list that starts at `first_color`, as a refusal; none when the colour
// is not listed (a damaged file can hold any number).
RefusedEntries refuse_color(int color, int first_color, int count) {
  const int entry = color - first_color + 1;
  return entry >= 1 && entry <= count ? RefusedEntries{1} << entry : 0;
}

// A refused entry is passed over silently: the list runs again with the bar left on it.
int pick_entry(const BoxRect& box, std::span<const char* const> entries,
               RefusedEntries refused = 0) {
  open_setup_box(box);
  menu_clear(color_pairs());
  for (size_t i = 0; i < entries.size(); ++i) menu_add_item(int(i) + 2, 3, entries[i]);
  int entry = menu_select(1, list_mode, 0);
  while (entry != 0 && (refused >> entry & 1) != 0) entry = menu_select(entry, list_mode, 0);
  close_setup_box(box);
  return entry;
}

}  // namespace

int pick_foreground(int first_color, int excluded) {
  const auto entries = std::span(color_names).subspan(first_color == 1 ? 1 : 0);
  return pick_entry(foreground_box, entries,
                    refuse_color(excluded, first_color, int(entries.size())));
}

int pick_background(int excluded, int also_excluded) {
  constexpr int count = 8;
  return pick_entry(background_box, std::span(color_names).first(count),
                    refuse_color(excluded, 0, count) | refuse_color(also_excluded, 0, count));
}

int pick_cga_hand_color() {
  return pick_entry(cga_hand_color_box, std::span(cga_color_names).subspan(1));
}

int pick_words_setting() {
  static constexpr const char* entries[] = {"1 hand", "more than 1"};
  return pick_entry(words_box, entries);
}

int pick_hand_side() {
  static constexpr const char* entries[] = {"RIGHT", "LEFT"};
  return pick_entry(hand_side_box, entries);
}

void pick_adapter() {
  static constexpr const char* entries[] = {"CGA", "EGA", "VGA"};
  static constexpr AdapterCode drivers[] = {AdapterCode::cga, AdapterCode::ega, AdapterCode::vga};
  const int entry = pick_entry(adapter_box, entries);
  if (entry != 0) set_adapter_preset(*adapter_preset(drivers[entry - 1]));
}

void cga_background_notice() {
  open_setup_box(cga_notice_box);
  write_at(2, 2, " Black is only");
  write_at(2, 3, "   valid CGA  ");
  write_at(2, 4, "  background. ");
  getch_drained();
  close_setup_box(cga_notice_box);
}

}  // namespace hdy
