#pragma once

namespace hdy {

// The Setup screen: the twelve settings, their pickers and editors, and the closing question.
void setup_screen();

}  // namespace hdy
