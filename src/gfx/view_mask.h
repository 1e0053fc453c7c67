// The darkness around the hero's view: the screen covered with one palette
// colour except a square box, and in that box a keyed surface that keeps
// the dark outside a disc. The box's surface is made once per radius and
// shape and drawn every frame.
#pragma once

#include <cstdint>

struct DDSURFACEDATA;

// Half the width of row y (from the disc's centre row) of a disc of radius
// r: floor(sqrt(r^2 - y^2)); 0 outside the disc.
int ViewDiscHalfWidth(int radius, int y);

// Makes `hole` a keyed 2r x 2r surface: palette entry `fill` outside the
// disc, the transparent colour inside it. Row j of the box is row j - r of
// the disc and keeps the columns r - half .. r + half - 1 open. False when
// the surface cannot be made (or the radius is 0: nothing to make).
bool BuildViewHole(DDSURFACEDATA* hole, int radius, uint32_t fill);

// Covers `dst` (the 640 x 480 frame) with entry `fill` except the 2r x 2r box
// at (boxX, boxY); over the box, `hole` (a disc) is copied keyed, and
// without it (a square) the box stays open. A radius of 0 covers all.
void DrawViewMask(DDSURFACEDATA* dst, int boxX, int boxY, int radius, DDSURFACEDATA* hole, uint32_t fill);
