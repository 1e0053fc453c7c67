// The pixel operations of the screen and character effects: each a pure
// function from a source surface to a destination surface under the layer's
// colour rules (`g`: depth, rule set, transparent colour, palette). They clip
// to both surfaces and never read or write outside them. "Keyed" means that
// source pixels of the transparent colour are neither written nor counted in
// averages (under the Direct3D rules, alpha 0; under the DirectDraw rules,
// the key colour of a keyed surface). At 16 bits the colours are worked out
// at 8 bits a channel and narrowed again as the surfaces store them.
//
// The layer's own DDChangeColor and DDFade_UnPal (dd.h) are the other two.
#pragma once

#include <cstdint>
#include <vector>

#include "gfx/graphics.h"

// A rectangle of a source surface that an operation reads.
struct cEffectRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

// Circle copy. Rows y from radius - 1 up to -radius around the centre (cx, cy)
// of `dst` copy the row segment of half-width CircleHalfWidth(radius, y)
// around the matching centre (scx, scy) of `src`, both ends included. With a
// band height above 1 the rows go in bands of that many rows, each band as
// wide as its middle row. Only `limit` of the source is read (the image of a
// character, or the whole frame). `src` and `dst` must differ.
void CircleCopy(const cGraphics& g, DDSURFACEDATA& dst, int cx, int cy, const DDSURFACEDATA& src, int scx, int scy,
                const cEffectRect& limit, int radius, int band, bool keyed);
// floor(sqrt(r^2 - y^2)), one narrower when it would reach r; -1 for a row
// outside the circle.
int CircleHalfWidth(int radius, int y);

// Colour change towards a palette entry: blend degree 1..4 keeps the old
// colour at weight 128, 64, 32 or 16 out of 255. Draws `area` of `src` at
// (dx, dy) of `dst` (the same surface at the same place changes it in place).
void ColourChangeCopy(const cGraphics& g, DDSURFACEDATA& dst, int dx, int dy, const DDSURFACEDATA& src,
                      const cEffectRect& area, int degree, int colourEntry, bool keyed);
// The old-colour weight (of 255) of a blend degree, the degree held to 1..4.
int ColourChangeWeight(int degree);

// Translucency: every drawn pixel is the channel-wise mean (rounded down)
// of the source pixel and the destination pixel.
void TranslucentCopy(const cGraphics& g, DDSURFACEDATA& dst, int dx, int dy, const DDSURFACEDATA& src,
                     const cEffectRect& area, bool keyed);

// Blur: every pixel becomes the mean of the box of half-width and
// half-height `radius` around it, counting only pixels inside `area` (and,
// keyed, only the ones not transparent). Refused at 8 bits (false, nothing
// drawn); `scratch` is the caller's buffer, grown as needed and kept.
bool BlurCopy(const cGraphics& g, DDSURFACEDATA& dst, int dx, int dy, const DDSURFACEDATA& src,
              const cEffectRect& area, int radius, bool keyed, std::vector<uint32_t>& scratch);

// Mosaic: `area` is cut into blocks of block x block pixels from its
// top-left corner; each block is filled with the mean of its pixels (keyed:
// of its non-transparent pixels, the transparent ones staying as they were).
// Refused at 8 bits (false, nothing drawn).
bool MosaicCopy(const cGraphics& g, DDSURFACEDATA& dst, int dx, int dy, const DDSURFACEDATA& src,
                const cEffectRect& area, int block, bool keyed);

// Rotation of `area` about its centre (x + w/2, y + h/2) by `degrees`
// (clockwise on the screen), drawn about (cx, cy) of `dst`: every pixel of
// the turned bounding box takes the nearest source pixel found by turning
// its offset back with sine and cosine in fixed point (x 1024). Pixels whose
// source lies outside `area` are left as they are. `src` and `dst` must differ.
void RotateCopy(const cGraphics& g, DDSURFACEDATA& dst, int cx, int cy, const DDSURFACEDATA& src,
                const cEffectRect& area, double degrees, bool keyed);

// Lens of radius R at (cx, cy) of `dst` over the source centre (scx, scy):
// a pixel at offset (dx, dy) inside the radius takes the source pixel at
// (scx + a, scy + b), a = dx x D / z and b = dy x D / z rounded half away
// from zero, z = sqrt(K - dx^2 - dy^2) and K = R^2 + D^2 brought down to the
// square of its whole square root; the offset itself where z is 0. Sources
// outside `area` are skipped. The identity on the rim, a magnification
// towards the centre that grows as D shrinks. `src` and `dst` must differ.
void LensCopy(const cGraphics& g, DDSURFACEDATA& dst, int cx, int cy, const DDSURFACEDATA& src, int scx, int scy,
              const cEffectRect& area, int radius, int distance, bool keyed);
