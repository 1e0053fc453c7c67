/*
 * Draws the view darkness in two steps. BuildViewHole paints, once, a 2r x 2r keyed surface that
 * is dark to the left and right of a disc. DrawViewMask then, each frame, fills the screen outside
 * the box with rectangles and blits that surface keyed over the box, reading a side x side area of
 * it. The hole should therefore be built with the same radius that DrawViewMask is given.
 */
#include "gfx/view_mask.h"

#include <algorithm>

#include "gfx/dd.h"
#include "gfx/effects/effect_math.h"

namespace {

constexpr int kScreenW = 640, kScreenH = 480;

}  // namespace

int ViewDiscHalfWidth(int radius, int y) {
    // The products are taken in 64 bits so that r*r cannot overflow int; rest <= 0 covers every
    // row with |y| >= r.
    const int64_t rest = static_cast<int64_t>(radius) * radius - static_cast<int64_t>(y) * y;
    return rest <= 0 ? 0 : static_cast<int>(IntegerSqrt(rest));
}

bool BuildViewHole(DDSURFACEDATA* hole, int radius, uint32_t fill) {
    cGraphics* g = GfxReady();
    if (!g || !hole || radius <= 0) return false;
    const int side = 2 * radius;
    if (!DDCreateSurface(hole, side, side, true, 1)) return false;
    ClearToTransparent(*g, *hole);
    for (int j = 0; j < side; ++j) {
        // For radius 4, j = 0 is disc row -4: half 0 and dark 4, so the two fills cover the whole
        // row. j = 4 is row 0: half 4 and dark 0, so nothing is filled. The min keeps dark from
        // going negative.
        const int half = std::min(ViewDiscHalfWidth(radius, j - radius), radius);
        const int dark = radius - half;
        DDFillRect(hole, 0, j, dark, 1, fill);
        DDFillRect(hole, side - dark, j, dark, 1, fill);
    }
    return true;
}

void DrawViewMask(DDSURFACEDATA* dst, int boxX, int boxY, int radius, DDSURFACEDATA* hole, uint32_t fill) {
    if (!dst) return;
    if (radius <= 0) {
        DDFillRect(dst, 0, 0, kScreenW, kScreenH, fill);
        return;
    }
    const int side = 2 * radius;
    // The box, kept on the screen's scale: a box wholly off the screen covers it all.
    const int left = std::clamp(boxX, -side, kScreenW), top = std::clamp(boxY, -side, kScreenH);
    const int right = left + side, bottom = top + side;
    DDFillRect(dst, 0, 0, kScreenW, std::max(0, top), fill);
    DDFillRect(dst, 0, bottom, kScreenW, kScreenH - bottom, fill);
    const int rowTop = std::max(0, top), rowBottom = std::min(kScreenH, bottom);
    if (rowBottom > rowTop) {
        DDFillRect(dst, 0, rowTop, std::max(0, left), rowBottom - rowTop, fill);
        DDFillRect(dst, right, rowTop, kScreenW - right, rowBottom - rowTop, fill);
    }
    // Copied last over the unfilled box, so the hole's transparent pixels leave the frame beneath
    // visible.
    if (hole && !hole->IsEmpty()) DDBlt(dst, left, top, side, side, hole, 0, 0, 1);
}
