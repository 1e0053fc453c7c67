/*
 * Renders text from the pixel font as display lettering. Lettering builds a mask of the scaled
 * text, fills it pixel by pixel with a dithered vertical gradient, draws outline rings, and
 * optionally lays the result over a shifted shadow copy. The two Put functions only place that
 * finished canvas on a destination.
 */
#include "sheets/lettering.h"

#include "image/noise.h"
#include "image/paint.h"
#include "image/pixel_font.h"

namespace demo {

Canvas Lettering(const std::string& text, const LetteringStyle& style) {
    // The margin inside the text mask leaves room for the outline rings that Outline adds later,
    // so they stay inside the canvas.
    const int margin = style.outlineWidth + 3;
    Mask m = TextMaskScaled(text, style.sx, style.sy, style.gap, margin);
    Canvas c(m.Width() + style.shadowX, m.Height() + style.shadowY);
    // After this scan, top and bottom are the first and last rows that hold any letter pixel, so
    // the gradient spans the letters and not the margin.
    int top = m.Height(), bottom = 0;
    for (int y = 0; y < m.Height(); ++y)
        for (int x = 0; x < m.Width(); ++x)
            if (m.At(x, y)) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    for (int y = 0; y < m.Height(); ++y)
        for (int x = 0; x < m.Width(); ++x) {
            if (!m.At(x, y)) continue;
            // t runs from 0 on the top letter row to 1 on the bottom one. With the default levels
            // 7 and 3, a pixel halfway down gets level 5. Text only one row tall gets t 0.
            double t = bottom > top ? double(y - top) / (bottom - top) : 0.0;
            double level = style.top + (style.bottom - style.top) * t;
            if (!m.At(x, y - 1)) level += 1.0;  // a bright upper rim
            c.Set(x, y, style.fill.At(DitherLevel(level, x, y)));
        }
    for (int k = 0; k < style.outlineWidth; ++k) Outline(c, style.outline, k > 0);
    if (style.shadowX || style.shadowY) {
        // Each opaque pixel is copied in the shadow colour, shifted by the offsets, and the
        // lettering is then blitted over it. The shadow therefore shows only where the lettering
        // is clear. The canvas was widened by the offsets when it was created, so positive shifts
        // stay inside it.
        Canvas shadowed(c.Width(), c.Height());
        for (int y = 0; y < c.Height(); ++y)
            for (int x = 0; x < c.Width(); ++x)
                if (c.Opaque(x, y)) shadowed.Set(x + style.shadowX, y + style.shadowY, style.shadow);
        shadowed.Blit(c, 0, 0);
        return shadowed;
    }
    return c;
}

void PutLetteringCentred(Canvas& dst, const std::string& text, const LetteringStyle& style, int cx, int cy) {
    Canvas l = Lettering(text, style);
    // Integer halving puts any odd extra pixel to the right of or below the centre.
    dst.Blit(l, cx - l.Width() / 2, cy - l.Height() / 2);
}

void PutLettering(Canvas& dst, const std::string& text, const LetteringStyle& style, int x, int y) {
    dst.Blit(Lettering(text, style), x, y);
}

}  // namespace demo
