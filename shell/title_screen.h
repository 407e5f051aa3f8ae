#pragma once

namespace hdy {

// The title screen's lines, in the colours in force.
void draw_title_screen();
// Runs the mode behind a main-menu choice (1-8 or 315 for F1).
void run_main_choice(int choice);

}  // namespace hdy
