// The first work of every sub-step: block conditions, then which characters
// are active, on screen, in sight and awake, and the group activation marks.
#include <algorithm>

#include "data/stage/item_data.h"
#include "data/stage/stage_data.h"
#include "stage/world/stage_world.h"

namespace {

bool Overlaps(double x0, double x1, double y0, double y1, const cScrollAxis& ax, const cScrollAxis& ay) {
    // The object's far edges x1 and y1 are inclusive, while the view ends before position +
    // extent. For example, with the view at 100 and an extent of 640, an object starting at 739
    // overlaps but one starting at 740 does not.
    return x1 >= ax.m_dPosition && x0 < ax.m_dPosition + ax.m_nExtent && y1 >= ay.m_dPosition &&
           y0 < ay.m_dPosition + ay.m_nExtent;
}

}  // namespace

// Marks are cleared and then set in the first walk over characters. The waking decisions happen in
// a second walk, so every character sees all of this sub-step's group marks regardless of list
// order.
void cStageWorld::VisibilityPass() {
    cHero* hero = Hero();
    m_grid.EvaluateConditions(*m_pJudge, hero);
    if (hero) {
        // The hero skips the condition and view tests entirely and always counts as active and on
        // screen.
        hero->m_bActive = 1;
        hero->m_bOnScreen = 1;
    }
    std::fill(m_vActivation.begin(), m_vActivation.end(), 0);
    const cScrollAxis& ax = m_axis[AXIS_X];
    const cScrollAxis& ay = m_axis[AXIS_Y];

    m_charas.ForEachLive([&](cStageChara& c) {
        bool active = true;
        // A character without conditions is always active. One whose latching conditions have held
        // once is never tested again.
        if (!c.m_data.m_vConditions.empty() && !c.m_bAppearLatched) {
            active = m_pJudge->Holds(c.m_data.m_vConditions, c.m_data.m_nCondMode, hero);
            if (active && c.m_data.m_bLatch) c.m_bAppearLatched = 1;
        }
        c.m_bActive = active ? 1 : 0;
        if (!active) {
            c.m_bInSight = c.m_bOnScreen = c.m_bAwake = 0;
            return;
        }
        c.m_bOnScreen = Overlaps(c.m_dX, c.m_dRight, c.m_dY, c.m_dBottom, ax, ay) ? 1 : 0;
        // In sight uses the view test of Overlaps, applied per axis, but an axis flagged
        // range-free always passes.
        const bool inX = c.m_bRangeFreeX || (c.m_dRight >= ax.m_dPosition && c.m_dX < ax.m_dPosition + ax.m_nExtent);
        const bool inY = c.m_bRangeFreeY || (c.m_dBottom >= ay.m_dPosition && c.m_dY < ay.m_dPosition + ay.m_nExtent);
        c.m_bInSight = (inX && inY) ? 1 : 0;
        if (c.m_bInSight && c.m_bGroupActivation) m_vActivation[static_cast<size_t>(c.m_nActivationMark)] = 1;
    });

    m_charas.ForEachLive([&](cStageChara& c) {
        if (!c.m_bActive) return;
        const bool groupAwake = c.m_bGroupActivation && m_vActivation[static_cast<size_t>(c.m_nActivationMark)];
        // A walker that is jumping, or that is airborne after having been awake, stays awake even
        // out of sight. This keeps it from freezing in midair.
        const bool walkerInAir = !c.m_bFlying && (c.m_bJumping || (c.m_bAirborne && c.m_bWasAwake));
        const bool awake = c.m_bInSight || groupAwake || walkerInAir;
        // The base animation is reset only on the change from asleep to awake, not on every pass.
        if (awake && !c.m_bAwake) c.m_anime.SetBaseState(c.m_bFlying ? BASE_FLY : BASE_STAND);
        c.m_bAwake = awake ? 1 : 0;
        if (!awake) return;
        c.m_bWasAwake = 1;
        // "Once in range or group, always": from now on it is always in sight.
        if (c.m_nWakeRule == 1) c.m_bRangeFreeX = c.m_bRangeFreeY = 1;
    });

    // Items: appearance conditions and the view; shots: on screen.
    for (cStageItem& it : m_vItems) {
        // Carried and gone items keep whatever flags they last had.
        if (it.m_bCarried || it.m_bGone) continue;
        bool active = true;
        const cItemData* r = ItemRecordOf(*this, it);
        if (r && !r->m_vConditions.empty() && !it.m_bLatched) {
            active = m_pJudge->Holds(r->m_vConditions, r->m_nCondMode, hero);
            if (active && r->m_bLatch) it.m_bLatched = 1;
        }
        it.m_bActive = active ? 1 : 0;
        const double x = it.CellX(), y = it.CellY();
        // An item occupies a square of CellSize on each side, starting at its cell position.
        it.m_bOnScreen = Overlaps(x, x + it.CellSize() - 1, y, y + it.CellSize() - 1, ax, ay) ? 1 : 0;
    }
    m_shots.ForEachLive([&](cShot& s) {
        s.m_bOnScreen = Overlaps(s.m_dX, s.m_dX + s.m_nWidth - 1, s.m_dY, s.m_dY + s.m_nHeight - 1, ax, ay) ? 1 : 0;
    });
}
