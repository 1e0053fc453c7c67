/*
 * Manages a surface's lifetime. Destruction and moves report to the layer through GfxSurfaceMoved,
 * so its surface list is updated when a surface is destroyed or moved. A pixman view is created
 * over the pixel vector on first use and released by FreePixels.
 */
#include "gfx/surface.h"

#include <pixman.h>

#include <cstring>
#include <utility>

DDSURFACEDATA::DDSURFACEDATA() = default;

// The layer keeps a list of surfaces for restores; it follows them around.
void GfxSurfaceMoved(DDSURFACEDATA* from, DDSURFACEDATA* to);

DDSURFACEDATA::~DDSURFACEDATA() {
    // Drops this surface from the layer's list before the storage goes.
    GfxSurfaceMoved(this, nullptr);
    FreePixels();
}

DDSURFACEDATA::DDSURFACEDATA(DDSURFACEDATA&& o) noexcept { *this = std::move(o); }

DDSURFACEDATA& DDSURFACEDATA::operator=(DDSURFACEDATA&& o) noexcept {
    if (this == &o) return *this;
    // Frees this surface's own buffers first; the source is left with no pixels.
    FreePixels();
    std::memcpy(szSurfaceType, o.szSurfaceType, sizeof szSurfaceType);
    std::memcpy(szFileName, o.szFileName, sizeof szFileName);
    nWidth = o.nWidth;
    nHeight = o.nHeight;
    nTexWidth = o.nTexWidth;
    nTexHeight = o.nTexHeight;
    nMemory = o.nMemory;
    bLost = o.bLost;
    lpDT = std::move(o.lpDT);
    bKeyed = o.bKeyed;
    nMirrorW = o.nMirrorW;
    nMirrorH = o.nMirrorH;
    bNoAlpha = o.bNoAlpha;
    bOpaque = o.bOpaque;
    pixels = std::move(o.pixels);
    indices = std::move(o.indices);
    // The view points into the moved buffer, which keeps its address.
    image_ = o.image_;
    // Nulled so that o.FreePixels below does not unref the view now owned here.
    o.image_ = nullptr;
    o.FreePixels();
    // This surface's old registration is dropped first, then the entry for o is redirected here.
    GfxSurfaceMoved(this, nullptr);
    GfxSurfaceMoved(&o, this);
    return *this;
}

pixman_image* DDSURFACEDATA::Image() {
    if (image_ || pixels.empty()) return image_;
    // The view wraps the pixel vector without copying, with a stride of nWidth * 4. Indexed
    // surfaces, whose pixel vector is empty, get null.
    image_ = pixman_image_create_bits(PIXMAN_a8r8g8b8, nWidth, nHeight, pixels.data(), nWidth * 4);
    return image_;
}

void DDSURFACEDATA::FreePixels() {
    if (image_) pixman_image_unref(image_);
    image_ = nullptr;
    // Swapping with an empty vector releases the capacity as well as the contents.
    std::vector<uint32_t>().swap(pixels);
    std::vector<uint8_t>().swap(indices);
}
