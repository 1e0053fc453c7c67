// DDSURFACEDATA: one drawable surface of the drawing layer. Pixels live in
// memory as ARGB8888 (an 8-bit index plane instead in the 8-bit palette
// mode); both rule sets draw on the same software surfaces.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

union pixman_image;

// The Direct3D part of a surface (kept for the rule set's bookkeeping: a
// software texture never lives anywhere but in memory).
struct DDTEXTUREDATA {
    bool bSystemMemTexture = false;  // texture held in system memory: drawn by the software path
    bool bColorKey = false;          // created with the transparent colour as colour key
    int nIndex = -1;                 // index in the layer's list of surfaces
};

struct DDSURFACEDATA {
    DDSURFACEDATA();
    ~DDSURFACEDATA();
    DDSURFACEDATA(DDSURFACEDATA&&) noexcept;
    DDSURFACEDATA& operator=(DDSURFACEDATA&&) noexcept;
    DDSURFACEDATA(const DDSURFACEDATA&) = delete;
    DDSURFACEDATA& operator=(const DDSURFACEDATA&) = delete;

    char szSurfaceType[32] = "";
    char szFileName[260] = "";
    int nWidth = 0;
    int nHeight = 0;
    int nTexWidth = 0;
    int nTexHeight = 0;
    int nMemory = 0;  // 0 video memory, 1 system memory
    bool bLost = false;
    std::unique_ptr<DDTEXTUREDATA> lpDT;  // Direct3D rules only

    // --- our own ---
    bool bKeyed = false;      // drawn with the transparent colour skipped
    int nMirrorW = 0;         // mirror cells of a loaded surface (kept for reloading)
    int nMirrorH = 0;
    bool bNoAlpha = false;    // a render target without alpha (back buffer): every pixel counts as opaque
    bool bOpaque = false;     // known to hold no transparent pixel: keyed copies may take the plain path
    std::vector<uint32_t> pixels;  // ARGB, pitch = nWidth (16- and 32-bit depths)
    std::vector<uint8_t> indices;  // palette indices, pitch = nWidth (8-bit depth)

    bool IsEmpty() const { return nWidth <= 0 || nHeight <= 0 || (pixels.empty() && indices.empty()); }
    bool IsIndexed() const { return !indices.empty(); }
    uint32_t* Row(int y) { return pixels.data() + static_cast<size_t>(y) * nWidth; }
    const uint32_t* Row(int y) const { return pixels.data() + static_cast<size_t>(y) * nWidth; }
    uint8_t* IndexRow(int y) { return indices.data() + static_cast<size_t>(y) * nWidth; }
    const uint8_t* IndexRow(int y) const { return indices.data() + static_cast<size_t>(y) * nWidth; }
    // Every write goes through here: a written surface may hold transparent
    // pixels again, so keyed copies take the careful path.
    void Touch() { bOpaque = false; }
    // A pixman view of the pixels (created on first use, dropped with them).
    pixman_image* Image();
    // Frees the pixels and the view; names and flags stay.
    void FreePixels();

private:
    pixman_image* image_ = nullptr;
};
