// The work surfaces and buffers of effect drawing. The caller owns one (the
// stage scene keeps one for the screen effect and one for the characters'
// effects); they are made on first use, grow when a larger image needs them
// and are kept, so that drawing an effect allocates nothing frame after frame.
#pragma once

#include <cstdint>
#include <vector>

#include "gfx/graphics.h"

class cEffectScratch {
public:
    // A copy of the frame (the same size and pixel form; no transparency).
    DDSURFACEDATA* CopyOfFrame(const cGraphics& g, DDSURFACEDATA& frame);
    // A keyed work surface of at least w x h, for an image drawn at (0, 0).
    // `which` picks one of two (a turned copy of a scaled image needs both).
    DDSURFACEDATA* Image(const cGraphics& g, int which, int w, int h);

    std::vector<uint32_t> m_aBlurSums;
    // An operation refused at this depth is logged once per owner, not every frame.
    bool m_bBlurRefusalLogged = false;
    bool m_bMosaicRefusalLogged = false;

private:
    DDSURFACEDATA m_Frame;
    DDSURFACEDATA m_Image[2];
};
