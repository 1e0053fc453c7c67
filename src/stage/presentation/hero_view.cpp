/*
 * Computes the darkness of the hero's view: the hole's radius from the sight value, the mask
 * around it, and the 640 x 480 window of that mask that covers the screen this frame. HeroView
 * sets the sizes, then PlaceViewWindow lines the mask's centre up with the hero's drawing cell.
 */
#include "stage/presentation/hero_view.h"

#include <algorithm>

#include "stage/presentation/placement.h"
#include "stage/world/stage_world.h"

namespace {

constexpr int kScreenW = 640, kScreenH = 480;

}  // namespace

void PlaceViewWindow(cHeroView& v, int shape, int sx, int sy, int cell, bool facingRight) {
    const int r = v.nRadius;
    // Puts the mask centre on the cell centre. Example: r 64, mask width 1408, cell 32, sx 300
    // gives left 704-16-300 = 388, so HoleX is 704-64-388 = 252, which is the cell centre 316
    // minus r.
    long long left = v.nMaskWidth / 2 - cell / 2 - static_cast<long long>(sx);
    // The front shapes put the hole's near edge at the hero.
    if (shape == VIEW_CIRCLE_FRONT || shape == VIEW_SQUARE_FRONT) {
        const int f = facingRight ? 1 : -1;
        // Facing right with r 64 and cell 32, left drops by 48, so the hole moves 48 dots right.
        // Facing left, it moves 48 dots left.
        left += f * (cell / 2) - f * r;
    }
    const long long top = v.nMaskHeight / 2 - cell / 2 - static_cast<long long>(sy);
    // The window stays inside the mask: left runs from 0 to 2r+640.
    v.nLeft = static_cast<int32_t>(std::clamp<long long>(left, 0, v.nMaskWidth - kScreenW));
    v.nTop = static_cast<int32_t>(std::clamp<long long>(top, 0, v.nMaskHeight - kScreenH));
}

cHeroView HeroView(const cStageWorld& w) {
    cHeroView v;
    const cHero* h = w.Hero();
    if (!h) return v;
    const int shape = h->m_status.nViewShape;
    if (shape < VIEW_CIRCLE || shape > VIEW_SQUARE_FRONT) return v;
    v.bShown = true;
    v.bCircle = shape == VIEW_CIRCLE || shape == VIEW_CIRCLE_FRONT;
    // Sight is counted in blocks of 16 dots, clamped to 0..40, so the radius is at most 640.
    v.nRadius = std::clamp(h->m_status.nSight, 0, 40) * 16;
    v.nMaskWidth = 2 * kScreenW + 2 * v.nRadius;
    v.nMaskHeight = 2 * kScreenH + 2 * v.nRadius;
    PlaceViewWindow(v, shape, ScreenX(w, h->CellX()), ScreenY(w, h->CellY()), 32 * h->Giant(), h->m_status.nFacing == 1);
    return v;
}
