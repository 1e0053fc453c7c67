// Landscape pieces for the backgrounds and the title picture: skies, clouds,
// ridges of hills and mountains, tree lines, a castle on its hill. Anything
// drawn with a `period` repeats seamlessly every `period` pixels across.
#pragma once

#include <cstdint>

#include "image/canvas.h"
#include "image/hue.h"

namespace demo::scenery {

// A sky from `top` to `bottom` level of a hue, dithered, over rows y0..y1.
void Sky(Canvas& c, int y0, int y1, Hue hue, double top, double bottom);

// A sky that runs through several hues (each a level range) from top to bottom:
// stops are (hue, level) pairs at fractions of the height.
struct SkyStop {
    double at;
    uint8_t colour;
};
void BandedSky(Canvas& c, int y0, int y1, const SkyStop* stops, int count);

// Puffy clouds: a cluster of circles, shaded from above, flat-bottomed.
void Cloud(Canvas& c, double x, double y, double width, Hue hue, int base, uint32_t seed, int period = 0);

// Rolling hills: a smooth crest at baseY - amplitude * noise, lit along the
// crest, darker and textured with depth, filled to the bottom.
void Hills(Canvas& c, int baseY, double amplitude, double cell, Hue hue, int level, uint32_t seed, int period);

// A range of peaks: triangles with a lit left face and a shaded right face,
// optionally snow-capped, drawn back to front, filled to the bottom.
void Peaks(Canvas& c, int baseY, double height, int count, Hue hue, int level, uint32_t seed, int period, bool snow);

// A line of round-crowned trees standing on baseY, filling down to the bottom.
void TreeLine(Canvas& c, int baseY, double spacing, double size, Hue leaves, int level, uint32_t seed, int period);

// Stars scattered over a rectangle.
void Stars(Canvas& c, int x, int y, int w, int h, int count, uint32_t seed);

// A castle silhouette standing on (x, baseY), `scale` 1 = about 120 pixels tall.
void Castle(Canvas& c, double x, int baseY, double scale, uint8_t body, uint8_t lit, uint8_t rim);

// Glowing round light (sun, moon) with a halo of a hue.
void Orb(Canvas& c, double x, double y, double r, Hue hue, int level, double halo);

}  // namespace demo::scenery
