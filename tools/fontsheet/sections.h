#pragma once
// The sections of a font's sheets: every glyph at the font's normal size, the hands as the
// program shows them on CGA and VGA, and the prompt font at its places on screen.
#include "render/graphics/chr_font.h"
#include "tools/fontsheet/sheet.h"

namespace hdy::sheet {

// Every code that draws something or advances, on the baseline with its advance width marked.
Section glyph_table(const ChrFont& font, int slot);

// The screens a sign is drawn on: mode, sign centre, hand size and colour of the adapter presets.
struct SignScreen {
  int driver, mode, sign_x, sign_y, hand_size, color;
};
constexpr SignScreen cga_signs{1, 0, 160, 90, 3, 3};
constexpr SignScreen vga_signs{9, 2, 320, 230, 6, 14};

// A-Z each with its mirror (a-z) beside it, then 0-9; characters without strokes are left out.
Section hand_signs(const ChrFont& font, int slot, const SignScreen& screen);

// The codes of the right hands, A-Z then 0-9.
std::string hand_codes();

// The right hands of hand_codes(), one tile each in that order, unlabelled.
Section right_hands(int slot, const SignScreen& screen);

// The prompts of the modes at their places, and the whole character set, in the prompt style
// of the adapter: size 4 on CGA, 7 otherwise.
Section prompt_screens(int slot, const SignScreen& screen);

}  // namespace hdy::sheet
