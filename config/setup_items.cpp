/*
 * Maps a Setup item's number to an action that runs a picker or editor and changes the shared
 * config. Pickers number their entries from 1 and give 0 for Esc, which leaves the field alone.
 */
#include "config/config.h"
#include "config/setup_parts.h"
#include "config/setup_tables.h"

namespace hdy {

namespace {

void choose_text_color() {
  // Entry 1 is colour 0, so entry 5 stores 4, RED. The current background is refused, since text
  // in it could not be seen.
  if (const int entry = pick_foreground(0, config.text_background))
    config.text_color = int16_t(entry - 1);
}

void choose_text_background() {
  if (const int entry = pick_background(config.text_color, config.bar_background))
    config.text_background = int16_t(entry - 1);
}

void choose_bar_color() {
  if (const int entry = pick_foreground(0, config.bar_background))
    config.bar_color = int16_t(entry - 1);
}

void choose_bar_background() {
  if (const int entry = pick_background(config.bar_color, config.text_background))
    config.bar_background = int16_t(entry - 1);
}

// With CGA a palette index 1-3, otherwise a colour 1-15: BLACK is never a hand colour.
void choose_hand_color() {
  const int entry = config.graph_driver == AdapterCode::cga
                        ? pick_cga_hand_color()
                        : pick_foreground(1, config.hand_background);
  // Both lists start at colour 1, so the entry is already the value: entry 4 stores 4.
  if (entry != 0) config.hand_color = int16_t(entry);
}

void choose_hand_background() {
  if (config.graph_driver == AdapterCode::cga) {
    cga_background_notice();
    config.hand_background = 0;
  } else if (const int entry = pick_foreground(0, config.hand_color)) {
    config.hand_background = int16_t(entry - 1);
  }
}

// Either choice also sets the hand size that suits spelling words.
void choose_words_setting() {
  const int entry = pick_words_setting();
  if (entry == 0) return;
  config.words_setting = WordsSetting(entry);
  config.hand_size = config.graph_driver == AdapterCode::cga ? 1 : 2;
}

void choose_hand_side() {
  if (const int entry = pick_hand_side()) config.hand_side = HandSide(entry - 1);
}

// Same order as setup_labels and the value writers; a moved item must move in all three.
constexpr void (*item_actions[setup_item_count])() = {
    choose_text_color, choose_text_background, choose_bar_color,     choose_bar_background,
    choose_hand_color, choose_hand_background, choose_words_setting, edit_text_file_name,
    edit_hand_size,    edit_display_time,      pick_adapter,         choose_hand_side};

}  // namespace

void run_setup_item(int item, FoundAdapter detected) {
  if (item < 1 || item > setup_item_count) return;
  item_actions[item - 1]();
  // The picker reports no result, so the clamp also runs after Esc.
  if (item_actions[item - 1] == pick_adapter) clamp_adapter_after_choice(detected);
}

}  // namespace hdy
