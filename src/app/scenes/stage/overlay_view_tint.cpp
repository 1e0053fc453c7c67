// The darkness of the hero's view (its hole made once per radius) and the
// screen tint over the finished frame or in the display palette.
#include "app/scenes/stage/stage_overlays.h"
#include "gfx/dd.h"
#include "gfx/palette_tint.h"
#include "gfx/view_mask.h"
#include "stage/presentation/hero_view.h"
#include "stage/world/stage_world.h"

namespace {

// The same darkness level goes both into building the hole and into the mask drawn around it.
constexpr uint32_t kDarkness = 16;

}  // namespace

// The hole surface is rebuilt only when the radius changes. A failed build leaves m_nHoleRadius at
// 0, so the mask is drawn without a hole and the next frame tries again.
void cStageOverlays::DrawHeroView(DDSURFACEDATA* frame, const cStageWorld& w) {
    const cHeroView v = HeroView(w);
    if (!v.bShown) return;
    DDSURFACEDATA* hole = nullptr;
    if (v.bCircle && v.nRadius > 0) {
        if (!m_pHole || m_nHoleRadius != v.nRadius) {
            if (m_pHole) DDReleaseSurface(m_pHole.get());
            m_pHole = std::make_unique<DDSURFACEDATA>();
            m_nHoleRadius = BuildViewHole(m_pHole.get(), v.nRadius, kDarkness) ? v.nRadius : 0;
        }
        // There is no hole for a view that is not a circle, or when the build failed.
        hole = m_nHoleRadius == v.nRadius ? m_pHole.get() : nullptr;
    }
    DrawViewMask(frame, v.HoleX(), v.HoleY(), v.nRadius, hole, kDarkness);
}

// The blend look recolours the whole 640 x 480 frame. The palette looks act only in 8-bit mode and
// set all 256 entries.
void cStageOverlays::DrawTint(DDSURFACEDATA* frame, const cStageWorld& w) {
    const cScreenTint& t = w.m_present.tint;
    const uint8_t r = static_cast<uint8_t>(t.m_nLookRed), gr = static_cast<uint8_t>(t.m_nLookGreen),
                  b = static_cast<uint8_t>(t.m_nLookBlue);
    switch (t.m_nLook) {
        case TINT_LOOK_BLEND: DDChangeColor(frame, 0, 0, 640, 480, t.m_nLookLevel, r, gr, b); break;
        case TINT_LOOK_PALETTE:
        case TINT_LOOK_BASE_PALETTE: {
            cGraphics* g = GfxReady();
            if (!g || !g->Is8Bit()) break;
            const cColourTable shown =
                t.m_nLook == TINT_LOOK_PALETTE ? BlendPalette(g->m_aPalette, t.m_nLookLevel, r, gr, b) : g->m_aPalette;
            DDSetPaletteEntries(shown.data(), 0, 255);
            break;
        }
        default: break;
    }
}
