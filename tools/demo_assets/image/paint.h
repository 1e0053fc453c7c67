// Painting shapes into a picture: flat fills, rounded shading lit from the
// upper left, outlines, lines and dithered gradients.
#pragma once

#include <cstdint>
#include <functional>

#include "image/canvas.h"
#include "image/hue.h"
#include "image/mask.h"

namespace demo {

void PaintFlat(Canvas& canvas, const Mask& mask, int dx, int dy, uint8_t colour);

struct ShadeStyle {
    double radius = 4.0;    // how far in from the rim the surface is still curved
    double gain = 3.0;      // shade levels across the light
    double fall = 0.0;      // extra darkening from top to bottom of the shape (levels)
    bool rimShadow = true;  // a darker pixel along the lower right rim
    bool dither = false;    // dither between levels (large surfaces)
};

// Shades a shape as a rounded body: lit from the upper left, `base` is the
// level of a flat part facing the viewer.
void PaintShaded(Canvas& canvas, const Mask& mask, int dx, int dy, Hue hue, int base, ShadeStyle style = {});

// Draws `colour` on every transparent pixel that touches an opaque one
// (4-neighbours; with `corners` also the diagonals). Limits to a rectangle when w > 0.
void Outline(Canvas& canvas, uint8_t colour, bool corners = false, int x = 0, int y = 0, int w = 0, int h = 0);
// Like Outline, but each outline pixel takes the darkest shade of the pixel it touches.
void OutlineSelective(Canvas& canvas, int darkenBy = 3, int x = 0, int y = 0, int w = 0, int h = 0);

void Line(Canvas& canvas, int x0, int y0, int x1, int y1, uint8_t colour);
void FrameRect(Canvas& canvas, int x, int y, int w, int h, uint8_t colour);

// Vertical gradient through the levels of a hue, from `from` at the top to `to`
// at the bottom, dithered.
void GradientV(Canvas& canvas, int x, int y, int w, int h, Hue hue, double from, double to);

// Applies `f` to every opaque pixel of a rectangle (recolouring, shading).
void Recolour(Canvas& canvas, int x, int y, int w, int h, const std::function<uint8_t(int, int, uint8_t)>& f);

// Replaces every pixel of one colour within a rectangle.
void SwapColour(Canvas& canvas, int x, int y, int w, int h, uint8_t from, uint8_t to);

}  // namespace demo
