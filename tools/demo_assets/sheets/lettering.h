// Display lettering for banners, menus and the logo: letters of the pixel
// font filled with a vertical gradient, a highlight line, an ink outline and
// a drop shadow.
#pragma once

#include <string>

#include "image/canvas.h"
#include "image/hue.h"

namespace demo {

struct LetteringStyle {
    double sx = 3.0, sy = 3.0, gap = 3.0;  // pixels per font pixel, gap between letters
    Hue fill = HueOf(kGold);
    double top = 7.0, bottom = 3.0;         // gradient levels of the fill
    uint8_t outline = kInk;
    int outlineWidth = 1;
    int shadowX = 1, shadowY = 2;
    uint8_t shadow = Shade(kInkRamp, 0);
};

// The lettering on a transparent canvas just large enough for it.
Canvas Lettering(const std::string& text, const LetteringStyle& style);

// Draws lettering centred on (cx, cy) or with its top-left at (x, y).
void PutLetteringCentred(Canvas& dst, const std::string& text, const LetteringStyle& style, int cx, int cy);
void PutLettering(Canvas& dst, const std::string& text, const LetteringStyle& style, int x, int y);

}  // namespace demo
