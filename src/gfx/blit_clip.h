// Where a copy lands and what it reads, after the layer's clipping rules.
#pragma once

struct cBltClip {
    int dx = 0, dy = 0;   // destination position
    int dw = 0, dh = 0;   // destination size that the source maps onto
    int vw = 0, vh = 0;   // pixels actually written (never past the destination)
    int sx = 0, sy = 0;   // source rectangle, positive size
    int sw = 0, sh = 0;
    bool mirrorX = false, mirrorY = false;
    bool scaled = false;
};

// Clips a copy of (sx, sy, sw, sh) of a srcW x srcH surface onto (dx, dy,
// dw, dh) of a dstW x dstH surface. False when nothing is drawn. Equal
// sizes take the integer rules; other sizes the ratio rules, where a
// negative source width or height mirrors.
bool ClipBlt(int dstW, int dstH, int srcW, int srcH, int dx, int dy, int dw, int dh, int sx, int sy, int sw, int sh,
             cBltClip& out);

// The source column (row) that destination pixel i of a clipped copy reads,
// point sampling at the pixel's centre.
inline int SampleIndex(int i, int start, int srcLen, int dstLen, bool mirror) {
    long long k = ((2LL * i + 1) * srcLen) / (2LL * dstLen);
    if (k >= srcLen) k = srcLen - 1;
    return mirror ? start + srcLen - 1 - static_cast<int>(k) : start + static_cast<int>(k);
}

// Clips a rectangle to a surface; false when nothing is left.
bool ClipRect(int surfaceW, int surfaceH, int& x, int& y, int& w, int& h);
