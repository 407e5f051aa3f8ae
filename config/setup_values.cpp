#include <span>

#include "config/config.h"
#include "config/setup_parts.h"
#include "config/setup_tables.h"
#include "textui/console/console.h"

namespace hdy {

namespace {

constexpr int value_column = 27, first_value_row = 4;
constexpr int file_name_length = 12;

// A value the table has no text for (a damaged file, or the clamp on a machine without an
// adapter) shows as its number.
void show_name(std::span<const char* const> names, int value) {
  if (value >= 0 && size_t(value) < names.size() && names[size_t(value)][0] != '\0')
    cputs(names[size_t(value)]);
  else
    cprintf("%d", value);
}

std::span<const char* const> hand_color_names() {
  if (config.graph_driver == AdapterCode::cga) return cga_color_names;
  return color_names;
}

// At most 12 characters; a control byte from a damaged file shows as "?" instead of moving the
// cursor or ringing.
void show_file_name() {
  for (int i = 0; i < file_name_length && config.text_file_name[i] != '\0'; ++i) {
    const auto c = static_cast<unsigned char>(config.text_file_name[i]);
    putch(c < ' ' ? '?' : c);
  }
}

void show_display_seconds() {
  cprintf("%.1f", double(float(config.display_ms) / 1000.0f));
}

// The writers of the value column, one per item in menu order.
constexpr void (*value_writers[setup_item_count])() = {
    [] { show_name(color_names, config.text_color); },
    [] { show_name(color_names, config.text_background); },
    [] { show_name(color_names, config.bar_color); },
    [] { show_name(color_names, config.bar_background); },
    [] { show_name(hand_color_names(), config.hand_color); },
    [] { show_name(hand_color_names(), config.hand_background); },
    [] { cprintf("%d", int(config.words_setting)); },
    show_file_name,
    [] { cprintf("%d", config.hand_size); },
    show_display_seconds,
    [] { show_name(adapter_names, int(config.graph_driver)); },
    [] { show_name(hand_side_names, int(config.hand_side)); },
};

}  // namespace

void setup_show_values() {
  for (int item = 1; item <= setup_item_count; ++item) {
    gotoxy(value_column, first_value_row + item - 1);
    value_writers[item - 1]();
  }
}

}  // namespace hdy
