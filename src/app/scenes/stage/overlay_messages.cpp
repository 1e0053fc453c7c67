// The display list: message windows (made again only when their text
// changes), opening by growing from their centre, and the pick-up and
// extra-life signs rising over the hero.
#include <algorithm>

#include "app/scenes/stage/stage_overlays.h"
#include "data/database.h"
#include "gfx/dd.h"
#include "gfx/font.h"
#include "gfx/gfx_startup.h"
#include "stage/anim/graphic_ref.h"
#include "stage/presentation/display_items.h"
#include "stage/world/stage_world.h"

namespace {

constexpr int kMessageFont = 1;  // the 16-dot font, whose grid the model measures with
// Full size is reached once nOpening gets to 10; at nOpening 5 a window 200 dots wide is drawn 100
// dots wide.
constexpr int kOpeningFrames = 10;
// The rise is (30 - nRemaining) / 4 dots, so the sign climbs one dot per four frames; at
// nRemaining 10 it stands (30 - 10) / 4 = 5 dots above its place.
constexpr int kSignFrames = 30;

}  // namespace

// Looks up the window cache entry by the message's serial, making one when none exists, and marks
// it used so that DrawDisplayList keeps it. The text is drawn again only when the revision or the
// size has changed. Returns null when graphics are not ready, the size is not positive or the
// surface cannot be made.
DDSURFACEDATA* cStageOverlays::Window(const cDisplayItem& m) {
    auto it = std::find_if(m_vWindows.begin(), m_vWindows.end(), [&](const cWindow& w) { return w.nSerial == m.nSerial; });
    if (it == m_vWindows.end()) {
        m_vWindows.push_back(cWindow{});
        it = m_vWindows.end() - 1;
        it->nSerial = m.nSerial;
        it->surface = std::make_unique<DDSURFACEDATA>();
    }
    it->bUsed = true;
    DDSURFACEDATA* s = it->surface.get();
    if (it->nRevision == m.nRevision && s->nWidth == m.nWidth && s->nHeight == m.nHeight) return s;
    cGraphics* g = GfxReady();
    cFont* font = AppFont(kMessageFont);
    if (!g || m.nWidth <= 0 || m.nHeight <= 0) return nullptr;
    // The surface is made again only when its size changed or it is empty; otherwise the same
    // surface is cleared and redrawn.
    if (s->nWidth != m.nWidth || s->nHeight != m.nHeight || s->IsEmpty()) {
        DDReleaseSurface(s);
        if (!DDCreateSurface(s, m.nWidth, m.nHeight, true, 1)) return nullptr;
    }
    // The revision is stored before the text is drawn, so without a font the window stays
    // transparent until the message's revision changes.
    it->nRevision = m.nRevision;
    ClearToTransparent(*g, *s);
    if (!font) return s;
    // A framed window fills the whole surface; plain text is drawn one dot in from the corner.
    if (m.bWindow)
        font->DrawTextWindow(s, 0, 0, m.nWidth, m.nHeight, m.strText.c_str());
    else
        font->DrawText(s, 1, 1, m.strText.c_str());
    return s;
}

// The extra-life sign is the fixed 16 x 16 cell at (0, 48) of the accessory picture; any other
// sign is drawn from its item graphic, stretched from its cell size to 16 x 16.
void cStageOverlays::DrawSign(DDSURFACEDATA* frame, const cDisplayItem& m) {
    const int rise = (kSignFrames - m.nRemaining) / 4;
    const int x = m.nScreenX, y = m.nScreenY - rise;
    if (m.nType == DISPLAY_EXTRA_LIFE) {
        if (DDSURFACEDATA* accessory = SystemSurface(SS_ACCESSORY)) DDBlt(frame, x, y, 16, 16, accessory, 0, 48, 1);
        return;
    }
    const cGraphicCell g = ResolveGraphic(m.graphic, 0, false, eGraphicRole::Item, m_Db);
    // Only graphics that resolve to the item sheet are drawn; any other sign draws nothing.
    if (!g.bValid || g.nSheet != SHEET_ITEMS) return;
    cGraphics* gfx = GfxReady();
    DDSURFACEDATA* sheet = SystemSurface(gfx && gfx->m_bDirect3D ? SS_ITEM : SS_ITEM_DD);
    if (sheet) DDBltStretch(frame, x, y, 16, 16, sheet, g.nSrcX, g.nSrcY, g.nSize, g.nSize, 1);
}

// Every window is marked unused first and marked again by Window as its message is drawn; a window
// whose serial no longer appears in the list is released at the end.
void cStageOverlays::DrawDisplayList(DDSURFACEDATA* frame, const cStageWorld& w) {
    for (cWindow& win : m_vWindows) win.bUsed = false;
    for (const cDisplayItem& m : w.m_present.vDisplay) {
        // Game-wait entries and entries not yet placed draw nothing.
        if (m.nType == DISPLAY_GAME_WAIT || !m.bPlaced) continue;
        if (m.nType != DISPLAY_MESSAGE) {
            DrawSign(frame, m);
            continue;
        }
        DDSURFACEDATA* s = Window(m);
        if (!s) continue;
        // While opening, the window is scaled by nOpening / 10 about its centre: a 160 x 64 window
        // at nOpening 3 is drawn 48 x 19 (64 * 3 / 10 rounds down), offset by 56 and 22.
        if (m.bOpening && m.nOpening < kOpeningFrames) {
            const int dw = m.nWidth * m.nOpening / kOpeningFrames, dh = m.nHeight * m.nOpening / kOpeningFrames;
            // At nOpening 0 the scaled size is 0 and nothing is drawn.
            if (dw > 0 && dh > 0)
                DDBltStretch(frame, m.nScreenX + (m.nWidth - dw) / 2, m.nScreenY + (m.nHeight - dh) / 2, dw, dh, s, 0, 0,
                             m.nWidth, m.nHeight, 1);
            continue;
        }
        DDBlt(frame, m.nScreenX, m.nScreenY, m.nWidth, m.nHeight, s, 0, 0, 1);
    }
    // Windows of messages that have gone.
    for (cWindow& win : m_vWindows)
        if (!win.bUsed && win.surface) DDReleaseSurface(win.surface.get());
    // Entries are removed only after their surfaces were released, so that a serial seen again
    // gets a fresh window.
    std::erase_if(m_vWindows, [](const cWindow& win) { return !win.bUsed; });
}
