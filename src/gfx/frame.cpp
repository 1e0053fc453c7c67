// The frame: scene brackets, the virtual back buffer, presentation, pixel
// access and the restore paths.
#include <algorithm>
#include <cstring>
#include <vector>

#include "core/error_box.h"
#include "core/log.h"
#include "gfx/dd.h"
#include "gfx/font.h"
#include "gfx/pixel_rows.h"
#include "host/host.h"
#include "text/sjis_text.h"

// Null until the layer is started.
DDSURFACEDATA* DDBackBuffer() {
    cGraphics* g = GfxReady();
    return g ? &g->m_BackBuffer : nullptr;
}

void DDClearBackBuffer() {
    cGraphics* g = GfxReady();
    if (!g) return;
    // While the virtual back buffer is on, Target sends the clear to it, so the clear lands where
    // later drawing goes.
    DDSURFACEDATA* bb = g->Target(&g->m_BackBuffer);
    // An indexed buffer gets the palette entry nearest to black; any other gets opaque black.
    if (bb->IsIndexed())
        std::fill(bb->indices.begin(), bb->indices.end(), g->NearestIndex(0));
    else
        std::fill(bb->pixels.begin(), bb->pixels.end(), 0xFF000000u);
    bb->Touch();
}

void DDBeginScene() {
    if (cGraphics* g = GfxReady()) g->m_bInScene = true;
}

void DDEndScene() {
    if (cGraphics* g = GfxReady()) g->m_bInScene = false;
}

void DDSetVirtualBackBuffer(bool bOn) {
    cGraphics* g = GfxReady();
    // Only the Direct3D rules with an allocated virtual buffer use it; otherwise nothing changes.
    if (!g || !g->m_bDirect3D || g->m_VirBackBuffer.IsEmpty()) return;
    if (!bOn && g->m_bVirtualBackBuffer) {
        // The flag is cleared before the copy because Target redirects anything aimed at
        // m_BackBuffer while it is set.
        g->m_bVirtualBackBuffer = false;
        DDBlt(&g->m_BackBuffer, 0, 0, g->m_BackBuffer.nWidth, g->m_BackBuffer.nHeight, &g->m_VirBackBuffer, 0, 0, 0);
    }
    g->m_bVirtualBackBuffer = bOn;
}

bool DDPresent() {
    cGraphics* g = GfxReady();
    if (!g) return false;
    // The same copy as when switching off, with the flag set again afterwards so the next frame
    // still draws into the virtual buffer.
    if (g->m_bVirtualBackBuffer) {
        g->m_bVirtualBackBuffer = false;
        DDBlt(&g->m_BackBuffer, 0, 0, g->m_BackBuffer.nWidth, g->m_BackBuffer.nHeight, &g->m_VirBackBuffer, 0, 0, 0);
        g->m_bVirtualBackBuffer = true;
    }
    DDEndScene();
    const DDSURFACEDATA& bb = g->m_BackBuffer;
    size_t n = static_cast<size_t>(bb.nWidth) * bb.nHeight;
    // The buffer is kept between frames, so it reallocates only when the size changes.
    g->m_aFrame.resize(n);
    if (bb.IsIndexed()) {
        uint32_t lut[256];
        for (int i = 0; i < 256; ++i) {
            const PALETTEENTRY& e = g->m_aDisplayPalette[i];
            // Each display palette entry becomes opaque ARGB once per frame: red 255, green 128,
            // blue 0 gives 0xFFFF8000.
            lut[i] = 0xFF000000u | (static_cast<uint32_t>(e.peRed) << 16) | (e.peGreen << 8) | e.peBlue;
        }
        for (size_t i = 0; i < n; ++i) g->m_aFrame[i] = lut[bb.indices[i]];
    } else {
        // The back buffer has no alpha: what shows is the colour.
        CopyRowOpaqueAlpha(g->m_aFrame.data(), bb.pixels.data(), static_cast<int>(n));
    }
    // Without a host the frame is still built but not shown.
    if (host::Host* h = host::TryGet()) h->Present(g->m_aFrame.data(), bb.nWidth);
    // A lost presentation is a lost device under the Direct3D rules; the
    // DirectDraw rules find it at the start of the next frame.
    if (g->m_bDirect3D && g->m_bPresentationLost.exchange(false)) return false;
    return true;
}

bool DDLock(DDSURFACEDATA* lpSD, DDLOCKDATA& lock) {
    // Reset first, so every failure returns with null pointers.
    lock = DDLOCKDATA{};
    cGraphics* g = GfxReady();
    if (!g || !lpSD) return false;
    if (g->m_bDirect3D) {
        ReportLog("D3DではDDLockは未対応");
        return false;
    }
    if (lpSD->IsEmpty()) {
        ReportLog("Lock 失敗！");
        return false;
    }
    lock.lpPixels = lpSD->pixels.empty() ? nullptr : lpSD->pixels.data();
    lock.lpIndices = lpSD->indices.empty() ? nullptr : lpSD->indices.data();
    // The pitch counts elements, not bytes.
    lock.nPitch = lpSD->nWidth;
    lpSD->Touch();
    return true;
}

void DDUnlock(DDSURFACEDATA* lpSD) {
    if (lpSD) lpSD->Touch();
}

void DDNotifyPresentationLost() {
    // Uses GfxOrNull, so a loss is recorded even before the layer is started.
    if (cGraphics* g = GfxOrNull()) g->m_bPresentationLost.store(true);
}

bool DDIsPresentationLost() {
    cGraphics* g = GfxReady();
    return g && g->m_bPresentationLost.load();
}

bool DDRestore() {
    cGraphics* g = GfxReady();
    if (!g) return false;
    if (g->m_bDirect3D) {
        ReportLog("D3DではDDRestoreは未対応");
        return false;
    }
    g->m_bPresentationLost.store(false);
    // Software surfaces keep their pixels; what a restore must redo is the
    // display palette and the fonts' glyph surfaces.
    for (int i = 0; i < g->m_nSystemSurfaces; ++i) g->m_pSystemSurfaces[i].bLost = false;
    if (g->Is8Bit()) {
        cColourTable shown = g->m_aDisplayPalette;
        DDSetPaletteEntries(shown.data(), 0, 255);
    }
    // Walks a copy of the font list, so a Restore that changes m_apFonts cannot invalidate the
    // loop.
    for (cFont* f : std::vector<cFont*>(g->m_apFonts)) f->Restore();
    return true;
}

bool DDRestoreSurface() {
    cGraphics* g = GfxReady();
    if (!g) return false;
    if (!g->m_bDirect3D) {
        ReportLog("DDではDDRestoreSurfaceは未対応");
        return false;
    }
    g->m_bPresentationLost.store(false);
    for (size_t i = 0; i < g->m_apSurfaces.size(); ++i) {
        DDSURFACEDATA* sd = g->m_apSurfaces[i];
        ReportLog("i = %d lpSD->szSurfaceType = %s lpSD->szFileName = %s Size = (%d,%d)", static_cast<int>(i),
                  sd->szSurfaceType, sd->szFileName, sd->nWidth, sd->nHeight);
        // Each registered surface is logged and marked as no longer lost.
        sd->bLost = false;
    }
    for (cFont* f : std::vector<cFont*>(g->m_apFonts)) f->Restore();
    return true;
}
