// Building blocks of the 32 x 32 tiles: textured fills, brickwork, bevels,
// grass caps and small details, shared by the block sheet, the world map and
// the backgrounds.
#pragma once

#include <cstdint>

#include "image/canvas.h"
#include "image/hue.h"

namespace demo::tile {

constexpr int kT = 32;

// Textured fill: level = base + (noise - 0.5) * amp, dithered; noise wraps every
// `period` pixels horizontally when period > 0 (seamless tiles).
void Noise(Canvas& c, int x, int y, int w, int h, Hue hue, double base, double amp, double cell, uint32_t seed,
           int period = 0);

// Bricks of bw x bh with mortar lines, each brick its own shade, lit from the upper left.
void Bricks(Canvas& c, int x, int y, int w, int h, Hue hue, int bw, int bh, uint8_t mortar, uint32_t seed,
            int base = 4, bool stagger = true);

// Light band along the top and left edges, dark band along the bottom and right.
void Bevel(Canvas& c, int x, int y, int w, int h, uint8_t light, uint8_t dark, int thick = 1);

// Little stones scattered over a rectangle (two-pixel blobs with a highlight).
void Pebbles(Canvas& c, int x, int y, int w, int h, Hue hue, int count, uint32_t seed);

// Grass growing over the top of a tile: a band of grass whose lower edge
// wavers, blades at the top, a shadow on what lies below. Open sides round off.
void GrassCap(Canvas& c, int x, int y, int w, uint32_t seed, bool openLeft, bool openRight, Hue grass);

// A snow cap the same way.
void SnowCap(Canvas& c, int x, int y, int w, uint32_t seed, bool openLeft, bool openRight);

// A dark outline down one side of a filled tile (where the ground ends).
void SideEdge(Canvas& c, int x, int y, int h, bool left, Hue hue);

// A sparkle (plus-shaped glint) centred on a pixel.
void Glint(Canvas& c, int x, int y, uint8_t core, uint8_t arm);

}  // namespace demo::tile
