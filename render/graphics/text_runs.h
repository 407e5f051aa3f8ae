#pragma once
// The runs of text the graphics screen keeps beside its pixels (see TextRun): only those in a
// font of letters, each replacing one drawn earlier at the same place (a prompt drawn again
// over itself, a typed word that grows), all of them gone when the screen is cleared.
#include "machine/screen.h"

namespace hdy {

// Keeps a run as outtextxy has just drawn it (its text and block; the colour is the current
// one).
void keep_text_run(TextRun run);

}  // namespace hdy
