/*
 * Hands out the work surfaces that a cEffectScratch keeps between frames. The frame copy is remade
 * whenever the frame's size or pixel form changes. The two image surfaces only grow, and each must
 * match the display depth, indexed exactly when the graphics are at 8 bits.
 */
#include "gfx/effects/effect_scratch.h"

#include <algorithm>

#include "gfx/dd.h"

namespace {

bool Fits(const cGraphics& g, const DDSURFACEDATA& sd, int w, int h) {
    return !sd.IsEmpty() && sd.IsIndexed() == g.Is8Bit() && sd.nWidth >= w && sd.nHeight >= h;
}

}  // namespace

DDSURFACEDATA* cEffectScratch::CopyOfFrame(const cGraphics& g, DDSURFACEDATA& frame) {
    if (frame.IsEmpty()) return nullptr;
    // Unlike Image, the copy must be exactly the frame's size, so any change of size recreates it
    // before the blit.
    if (!Fits(g, m_Frame, frame.nWidth, frame.nHeight) || m_Frame.nWidth != frame.nWidth ||
        m_Frame.nHeight != frame.nHeight) {
        if (!DDCreateSurface(&m_Frame, frame.nWidth, frame.nHeight, false, 1)) return nullptr;
        // It holds the frame, which has no transparent pixels.
        m_Frame.bNoAlpha = true;
    }
    DDBlt(&m_Frame, 0, 0, frame.nWidth, frame.nHeight, &frame, 0, 0, 0);
    return &m_Frame;
}

DDSURFACEDATA* cEffectScratch::Image(const cGraphics& g, int which, int w, int h) {
    if (w <= 0 || h <= 0) return nullptr;
    // The & 1 maps any value to one of the two surfaces; 3 picks the second, as 1 does.
    DDSURFACEDATA& sd = m_Image[which & 1];
    if (!Fits(g, sd, w, h)) {
        // Growth keeps the larger of the old and requested size on each axis: a 64 x 32 surface
        // asked for 40 x 48 becomes 64 x 48.
        int nw = sd.IsEmpty() ? w : std::max(w, sd.nWidth);
        int nh = sd.IsEmpty() ? h : std::max(h, sd.nHeight);
        if (!DDCreateSurface(&sd, nw, nh, true, 1)) return nullptr;
    }
    return &sd;
}
