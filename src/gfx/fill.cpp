// Fills and the composite copies built on DDBlt and DDFillRect.
#include <pixman.h>

#include <cstdio>
#include <cstring>

#include "core/log.h"
#include "gfx/blit_clip.h"
#include "gfx/dd.h"

void DDFillRect(DDSURFACEDATA* dst, int x, int y, int w, int h, uint32_t nPalNum) {
    cGraphics* g = GfxReady();
    if (!g || !dst) return;
    dst = g->Target(dst);
    if (dst->IsEmpty() || !ClipRect(dst->nWidth, dst->nHeight, x, y, w, h)) return;
    // Palette numbers above 255 are logged and replaced by entry 0.
    if (nPalNum > 255) {
        ReportLog("PalNumToRGB(DWORD dwPalNum) Err dwPalNum = %d", static_cast<int>(nPalNum));
        nPalNum = 0;
    }
    if (dst->IsIndexed()) {
        // Indexed surfaces take one byte per pixel, so each clipped row is set with memset.
        for (int r = 0; r < h; ++r) std::memset(dst->IndexRow(y + r) + x, static_cast<int>(nPalNum), w);
    } else {
        uint32_t pixel = g->PalPixel(nPalNum);
        // pixman_fill gets the width as the stride in 32-bit words. If it returns false, the plain
        // loop fills the rectangle instead.
        if (!pixman_fill(dst->pixels.data(), dst->nWidth, 32, x, y, w, h, pixel))
            for (int r = 0; r < h; ++r)
                for (int i = 0; i < w; ++i) dst->Row(y + r)[x + i] = pixel;
    }
    dst->Touch();
}

// Gets the size from the target, while DDFillRect re-targets dst itself.
void DDFill(DDSURFACEDATA* dst, uint32_t nPalNum) {
    cGraphics* g = GfxReady();
    if (!g || !dst) return;
    DDSURFACEDATA* t = g->Target(dst);
    DDFillRect(dst, 0, 0, t->nWidth, t->nHeight, nPalNum);
}

void DDFrameRect(DDSURFACEDATA* dst, int x, int y, int w, int h, int nThickness, uint32_t nPalNum) {
    // Draws the top, bottom, left and right strips. The corners are filled twice, and a thickness
    // above half the size makes the strips overlap.
    if (w <= 0 || h <= 0 || nThickness <= 0) return;
    DDFillRect(dst, x, y, w, nThickness, nPalNum);
    DDFillRect(dst, x, y + h - nThickness, w, nThickness, nPalNum);
    DDFillRect(dst, x, y, nThickness, h, nPalNum);
    DDFillRect(dst, x + w - nThickness, y, nThickness, h, nPalNum);
}

void DDBltFramed(DDSURFACEDATA* dst, int x, int y, int w, int h, DDSURFACEDATA* src, int nThickness,
                 uint32_t nPalNum) {
    DDBlt(dst, x, y, w, h, src, 0, 0, 0);
    // The frame lies outside the copied rectangle. With x 100, w 200 and thickness 4 it spans
    // 96..303.
    DDFrameRect(dst, x - nThickness, y - nThickness, w + 2 * nThickness, h + 2 * nThickness, nThickness, nPalNum);
}

void DDBltNumber(DDSURFACEDATA* dst, int x, int y, int w, int h, DDSURFACEDATA* src, int sx, int sy, int nFlags,
                 int nValue, int nDigits, bool bCentre) {
    // Negative values are drawn as 0.
    if (nValue < 0) nValue = 0;
    char digits[16];
    int n = std::snprintf(digits, sizeof digits, "%d", nValue);
    // At most 10 digits are drawn, which covers any non-negative int.
    if (n > 10) n = 10;
    int shift = 0;
    // With fewer digits than nDigits the number is padded on the left. Value 42, five digits and w
    // 16 give a shift of 48, or 24 when centred.
    if (n < nDigits) shift = (nDigits - n) * w / (bCentre ? 2 : 1);
    for (int i = 0; i < n; ++i) {
        int d = digits[i] - '0';
        // The source holds the digits side by side, so digit d is read from sx + d·w.
        DDBlt(dst, x + shift + i * w, y, w, h, src, sx + d * w, sy, nFlags);
    }
}

void DDBltSplit4(DDSURFACEDATA* dst, int x, int y, int w, int h, DDSURFACEDATA* src, int sx, int sy, int nGap,
                 int nFlags) {
    // Odd sizes give the extra pixel to the right and bottom quarters: w 9 gives 4 and 5.
    int lw = w / 2, th = h / 2;
    int rw = w - lw, bh = h - th;
    // Each quarter is pushed outward from the middle by nGap on both axes.
    DDBlt(dst, x - nGap, y - nGap, lw, th, src, sx, sy, nFlags);
    DDBlt(dst, x + lw + nGap, y - nGap, rw, th, src, sx + lw, sy, nFlags);
    DDBlt(dst, x - nGap, y + th + nGap, lw, bh, src, sx, sy + th, nFlags);
    DDBlt(dst, x + lw + nGap, y + th + nGap, rw, bh, src, sx + lw, sy + th, nFlags);
}
