/*
 * Builds the tiles of each section: a screen mode with the texts and marks to draw there, while
 * the drawing itself happens later. Labels, widths and stroke tests come from the parsed `font`
 * but the pictures from the library's `slot`, so both must stand for the same font. Driver 1
 * selects the CGA sizes and positions, any other the VGA ones.
 */
#include "tools/fontsheet/sections.h"

#include <algorithm>

#include "render/graphics/graphics.h"

namespace hdy::sheet {

namespace {

std::string code_label(int code) {
  std::string label = std::to_string(code);
  if (code > ' ' && code < 127) label += std::string(" ") + char(code);
  return label;
}

// A glyph can consist of pen moves alone, which leave no ink, so a list with ops in it is not
// enough: one of them must draw.
bool draws(const ChrFont& font, int code) {
  const auto& ops = font.glyph(code);
  return std::any_of(ops.begin(), ops.end(), [](const StrokeOp& op) { return op.draw; });
}

// One glyph at `zoom` times its normal size, with its baseline from the origin to the advance
// width and ticks at the top of capitals.
TileSpec glyph_tile(const ChrFont& font, int slot, int code, int zoom) {
  constexpr int x = 200, y = 300, guide = 8;
  // BOTTOM_TEXT puts the font's lowest line at y, and screen y grows downwards, so a negative
  // `bottom` lifts the baseline: with bottom -7, top 21 and zoom 2, `base` is 286 and `top` is
  // 244.
  const int base = y + font.bottom * zoom, top = base - font.top * zoom;
  const int end = x + font.width(code) * zoom;
  TileSpec tile{9, 2, {}, {}, code_label(code)};
  tile.texts.push_back({slot, USER_CHAR_SIZE, zoom, LEFT_TEXT, BOTTOM_TEXT, x, y, false,
                        std::string(1, char(code)), 15});
  tile.marks = {
      {x, base, end, base, guide}, {x - 3, top, x, top, guide}, {end, top, end + 3, top, guide}};
  return tile;
}

TileSpec sign_tile(int slot, const SignScreen& s, int code, const std::string& label) {
  // The CGA mode has only colours 0 to 3, so the label takes 1 there instead of 7.
  TileSpec tile{s.driver, s.mode, {}, {}, label, s.driver == 1 ? 1 : 7};
  tile.texts.push_back({slot, USER_CHAR_SIZE, s.hand_size, CENTER_TEXT, CENTER_TEXT, s.sign_x,
                        s.sign_y, false, std::string(1, char(code)), s.color});
  return tile;
}

std::string ops_label(const ChrFont& font, int code) {
  return std::string(1, char(code)) + " " + std::to_string(font.glyph(code).size()) + " ops";
}

// A prompt-style text at (x, y), bottom-left justified.
TextDraw prompt(int slot, const SignScreen& s, int x, int y, const std::string& text,
                bool from_right = false) {
  return {slot, s.driver == 1 ? 4 : 7, 1, LEFT_TEXT, BOTTOM_TEXT, x, y, from_right, text, s.color};
}

TileSpec screen(const SignScreen& s, std::vector<TextDraw> texts) {
  return {s.driver, s.mode, std::move(texts), {}, {}, 7};
}

std::string characters(int first, int last) {
  std::string text;
  for (int c = first; c <= last; ++c) text += char(c);
  return text;
}

// The words editor's screen, with some typed text beside its label.
TileSpec words_screen(int slot, const SignScreen& s, int bottom) {
  const int typed = s.driver == 1 ? 80 : 155;
  return screen(s, {prompt(slot, s, 2, 12, "<ENTER> to display        <ESC> - main menu."),
                    prompt(slot, s, 2, bottom, "Type word(s):"),
                    prompt(slot, s, typed, bottom, "Handory, 1 2 3! (quick) jumps")});
}

// Every character of the font in three rows, above `texts`.
TileSpec charset_screen(int slot, const SignScreen& s, std::vector<TextDraw> texts) {
  const int row = s.driver == 1 ? 40 : 80;
  for (int line = 0; line < 3; ++line)
    texts.push_back(
        prompt(slot, s, 2, (line + 1) * row, characters(32 + 32 * line, 63 + 32 * line)));
  return screen(s, std::move(texts));
}

}  // namespace

std::string hand_codes() {
  return characters('A', 'Z') + characters('0', '9');
}

Section glyph_table(const ChrFont& font, int slot) {
  // The largest whole zoom that keeps the font's height within 48 pixels, but at least 1: a height
  // of 20 gives zoom 2 and 16 columns, 28 gives zoom 1 and 12 columns. The inner max prevents a
  // division by zero.
  const int zoom = std::max(1, 48 / std::max(1, font.top - font.bottom));
  Section section{{}, zoom > 1 ? 16 : 12, false};
  // Code 0 is left out because it would end the C string handed to outtextxy.
  for (int code = std::max(font.first_char, 1); code < font.first_char + font.char_count; ++code)
    if (draws(font, code) || font.width(code) > 0)
      section.tiles.push_back(glyph_tile(font, slot, code, zoom));
  return section;
}

Section hand_signs(const ChrFont& font, int slot, const SignScreen& s) {
  // Both column counts are even, so a letter and its mirror always share a row.
  Section section{{}, s.driver == 1 ? 6 : 4, false};
  for (int code = 'A'; code <= 'Z'; ++code) {
    // Only the capital is tested. Its mirror, 32 codes higher, is added even when it has no
    // strokes, which keeps the pairs in step.
    if (!draws(font, code)) continue;
    section.tiles.push_back(sign_tile(slot, s, code, ops_label(font, code)));
    section.tiles.push_back(sign_tile(slot, s, code + 32, ops_label(font, code + 32) + " left"));
  }
  for (int code = '0'; code <= '9'; ++code)
    if (draws(font, code)) section.tiles.push_back(sign_tile(slot, s, code, ops_label(font, code)));
  return section;
}

Section right_hands(int slot, const SignScreen& s) {
  Section section;
  // No character is skipped here, even one without strokes, because the caller names picture i
  // after character i of hand_codes().
  for (const char code : hand_codes()) section.tiles.push_back(sign_tile(slot, s, code, {}));
  return section;
}

Section prompt_screens(int slot, const SignScreen& s) {
  const int bottom = s.driver == 1 ? 190 : 470;
  const TextDraw escape = prompt(slot, s, 0, 20, "<ESC> - main menu.");
  const TextDraw letter = prompt(slot, s, 0, bottom, "Letter:");
  return {{words_screen(slot, s, bottom),
           screen(s, {escape, prompt(slot, s, 2, bottom, "Letter or Digit:"),
                      prompt(slot, s, s.sign_x, bottom, "B")}),
           screen(s, {escape, letter, prompt(slot, s, s.sign_x, bottom, "Q"),
                      prompt(slot, s, 30, bottom, "Correct!  ", true)}),
           charset_screen(slot, s, {letter, prompt(slot, s, 30, bottom, "Try again.", true)})},
          2,
          true};
}

}  // namespace hdy::sheet
