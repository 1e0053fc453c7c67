// The drawing layer's display state (one per process, held by the runtime):
// rule set, depth, transparent colour, palette, fixed surfaces, the list of
// surfaces that a restore walks, and the state of fades.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gfx/colour_cycle.h"
#include "gfx/surface.h"

class cFont;
struct SURFACETABLE;

struct PALETTEENTRY {
    uint8_t peRed = 0;
    uint8_t peGreen = 0;
    uint8_t peBlue = 0;
    uint8_t peFlags = 0;
};

using cColourTable = std::array<PALETTEENTRY, 256>;

class cGraphics {
public:
    cGraphics();
    ~cGraphics();

    // First, so that the surfaces below are destroyed while these still live.
    bool m_bDestroying = false;
    // Surfaces created under the layer, in creation order (restore walks it).
    std::vector<DDSURFACEDATA*> m_apSurfaces;

    // --- display state ---
    bool m_bInit = false;
    bool m_bDirect3D = false;
    bool m_bWindow = true;
    int m_nBpp = 32;
    bool m_bVSync = false;
    int m_nRefresh = 60;
    // Device limit on texture sides under the Direct3D rules (software: generous).
    int m_nMaxTextureWidth = 8192;
    int m_nMaxTextureHeight = 8192;

    // Transparent colour: the value in the display format, its components, and
    // the forms the surfaces compare against.
    uint32_t m_dwTransmit = 0;
    uint8_t m_bTrRed = 0, m_bTrGreen = 0, m_bTrBlue = 0;
    uint32_t m_dwKeyRGB = 0;   // stored pixel colour (0x00RRGGBB) of the transparent colour
    uint8_t m_nKeyIndex = 0;   // 8-bit depth

    // The program's colour table and, at 8 bits, what the display shows.
    cColourTable m_aPalette{};
    cColourTable m_aDisplayPalette{};

    DDSURFACEDATA m_BackBuffer;
    DDSURFACEDATA m_VirBackBuffer;
    DDSURFACEDATA m_WorkSD;
    bool m_bVirtualBackBuffer = false;
    bool m_bInScene = false;

    // The application's table of system surfaces (given to DDInit).
    SURFACETABLE* m_pSurfaceTable = nullptr;
    DDSURFACEDATA* m_pSystemSurfaces = nullptr;
    int m_nSystemSurfaces = 0;
    // Fonts that re-create their surfaces on a restore.
    std::vector<cFont*> m_apFonts;
    // Shown when a texture cannot be made (set by start-up, Direct3D rules).
    std::string m_strTextureFailure;

    // Fades.
    int m_nFadeDir = 0;        // 0 none, 1 fading in, -1 fading out
    double m_dFadeAngle = 0.0; // degrees
    DDSURFACEDATA m_FadeSnapshot;

    // The application's drawing resources (GfxStartUp): the system surface
    // table and its surfaces, the three fonts and their digit strips.
    SURFACETABLE* SystemTable() { return m_pAppTable.get(); }
    std::unique_ptr<SURFACETABLE[]> m_pAppTable;
    std::unique_ptr<DDSURFACEDATA[]> m_pAppSurfaces;
    std::unique_ptr<cFont[]> m_pAppFonts;
    std::unique_ptr<DDSURFACEDATA[]> m_pDigitStrips;

    // The per-frame colour table of the invincibility display.
    cColourCycle m_ColourCycle;

    // The last frame handed to the host (opaque ARGB, palette applied).
    std::vector<uint32_t> m_aFrame;

    // The host asked for its presentation to be rebuilt.
    std::atomic<bool> m_bPresentationLost{false};

    // --- colour rules ---
    bool Is8Bit() const { return m_nBpp == 8; }
    bool Is16Bit() const { return m_nBpp == 16; }
    // A colour as the surfaces hold it at this depth (0x00RRGGBB, 16 bits
    // narrowed to the pixel format and widened again).
    uint32_t Quantize(uint32_t rgb) const;
    // The stored pixel of a palette entry (alpha 0 for the transparent colour
    // of entry 0 under the Direct3D rules).
    uint32_t PalPixel(unsigned entry) const;
    // The stored pixel of an entry's colour, without the entry-0 rule.
    uint32_t EntryColour(unsigned entry) const;
    // A stored colour in the display's pixel format.
    uint32_t ToDisplay(uint32_t rgb) const;
    // A display-format value as a stored colour.
    uint32_t FromDisplay(uint32_t value) const;
    // The palette entry whose colour is nearest to `rgb` (8-bit depth).
    uint8_t NearestIndex(uint32_t rgb) const;
    // What a keyed copy skips: (pixel & mask) == value.
    uint32_t KeyMask() const { return m_bDirect3D ? 0xFF000000u : 0x00FFFFFFu; }
    uint32_t KeyValue() const { return m_bDirect3D ? 0u : m_dwKeyRGB; }
    bool IsTransparent(uint32_t pixel) const { return (pixel & KeyMask()) == KeyValue(); }

    // The surface a draw aimed at `dst` really lands on (virtual back buffer).
    DDSURFACEDATA* Target(DDSURFACEDATA* dst);

    void RegisterSurface(DDSURFACEDATA* sd);
    void UnregisterSurface(DDSURFACEDATA* sd);
};

// The drawing layer of this process. Its DD functions are process-wide, so
// the layer keeps its one state object itself: DDInit makes it, GfxDestroy
// (the end of the program, the end of a test) drops it. Null before DDInit.
cGraphics* GfxOrNull();
// Makes the state object when there is none yet.
cGraphics& GfxMake();
void GfxDestroy();
// The layer when it has been started, otherwise null.
cGraphics* GfxReady();

// Fills a keyed surface with the transparent colour, so that a keyed copy of
// it shows only what is drawn on it afterwards.
void ClearToTransparent(const cGraphics& g, DDSURFACEDATA& surface);
