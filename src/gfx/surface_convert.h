// Turning a decoded bitmap into a surface of the current depth and rules.
#pragma once

#include "gfx/bmp_reader.h"
#include "gfx/graphics.h"

// Converts to the display format; keyed surfaces under the Direct3D rules get
// alpha 0 on pixels of the transparent colour.
bool ConvertBitmap(const cGraphics& g, const cBitmapImage& image, bool keyed, DDSURFACEDATA& sd);
// Mirrors each cell of w (h) pixels in place; 0 leaves that direction alone.
void MirrorCells(DDSURFACEDATA& sd, int cellW, int cellH);
// True when a keyed copy of the surface would skip no pixel.
bool ScanOpaque(const cGraphics& g, const DDSURFACEDATA& sd);
// Re-applies the transparent colour to a keyed surface's alpha (Direct3D rules).
void RekeySurface(const cGraphics& g, DDSURFACEDATA& sd);
