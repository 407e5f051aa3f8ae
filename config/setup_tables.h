#pragma once
// The constant texts of the Setup screen. The blanks at the ends belong to the texts.

namespace hdy {

inline constexpr int setup_item_count = 12;

inline constexpr const char* setup_labels[setup_item_count] = {
    " Text Color ", " Text Background ",   " Bar Color ",         " Bar Background ",
    " Hand Color ", " Hand Background ",   " Words - 1 or more ", " Text File Name ",
    " Hand Size ",  " Display - Seconds ", " Graphics Adapter ",  " Hands - R or L"};

inline constexpr const char* color_names[16] = {
    "BLACK ",    "BLUE  ",        "GREEN ",    "CYAN  ",     "RED  ",       "MAGENTA ",
    "BROWN ",    "LIGHTGRAY ",    "DARKGRAY ", "LIGHTBLUE ", "LIGHTGREEN ", "LIGHTCYAN ",
    "LIGHTRED ", "LIGHTMAGENTA ", "YELLOW ",   "WHITE "};

inline constexpr const char* cga_color_names[4] = {"BLACK", "LIGHTGREEN ", "LIGHTRED ", "YELLOW "};

// Indexed by graph_driver; the codes that name no adapter have the empty text.
inline constexpr const char* adapter_names[10] = {"", "CGA ", "", "EGA ", "",
                                                  "", "",     "", "",     "VGA "};

inline constexpr const char* hand_side_names[2] = {"RIGHT", "LEFT"};

}  // namespace hdy
