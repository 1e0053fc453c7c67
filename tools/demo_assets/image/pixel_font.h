// Our own 5 x 7 pixel font (capitals, digits, punctuation) and the ways the
// pictures use it: plain small text, and big rounded letters built as masks for
// logos, banners and menu pictures.
#pragma once

#include <cstdint>
#include <string>

#include "image/canvas.h"
#include "image/mask.h"

namespace demo {

constexpr int kGlyphW = 5;
constexpr int kGlyphH = 7;

// Row bits of a character (bit 4 = leftmost column); unknown characters are blank.
const uint8_t* GlyphRows(char c);

// Width in pixels of a text at a scale, with one scaled pixel between letters.
int TextWidth(const std::string& text, int scale = 1, int spacing = 1);

// Flat text, each font pixel a scale x scale square.
void DrawText(Canvas& canvas, int x, int y, const std::string& text, uint8_t colour, int scale = 1, int spacing = 1);

// Big letters: each font pixel becomes a cell of `scale` pixels; neighbouring
// and diagonal pixels are joined by rounded strokes so the letters look drawn.
Mask TextMask(const std::string& text, int scale, int spacing, int margin);
// The same with separate horizontal and vertical scales (pixels per font pixel)
// and the gap between letters in pixels.
Mask TextMaskScaled(const std::string& text, double sx, double sy, double gap, int margin);

}  // namespace demo
