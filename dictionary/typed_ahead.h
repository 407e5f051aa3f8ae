#pragma once

namespace hdy {

// Reads and discards every key already waiting, so keys typed ahead stay on this screen.
void discard_typed_ahead();

}  // namespace hdy
