/*
 * Keeps the hero inside the visible window [position, position + extent) while that axis scrolls
 * by itself or the hero flies. A push sets the contact flag of that side, so the crush checks see
 * it. A push at the right or bottom edge leaves one dot of margin.
 */
#include "stage/physics/screen_edges.h"

#include "stage/world/stage_world.h"

void ScreenEdgeX(cStageWorld& w, cHero& h) {
    const cScrollAxis& a = w.m_axis[AXIS_X];
    if (!a.m_bAuto && !h.m_bFlying) return;
    if (h.m_dX < a.m_dPosition) {
        h.m_dX = a.m_dPosition;
        h.m_bHitL = 1;
    } else if (h.m_dRight >= a.m_dPosition + a.m_nExtent) {
        h.m_dX = a.m_dPosition + a.m_nExtent - h.m_nWidth - 1;
        h.m_bHitR = 1;
    }
    h.UpdateEdgesX();
}

int ScreenEdgeY(cStageWorld& w, cHero& h) {
    const cScrollAxis& a = w.m_axis[AXIS_Y];
    if (!a.m_bAuto && !h.m_bFlying) return 0;
    int result = 0;
    if (h.m_dY < a.m_dPosition) {
        h.m_dY = a.m_dPosition;
        h.m_bHitU = 1;
    } else if (h.m_dBottom >= a.m_dPosition + a.m_nExtent) {
        h.m_dY = a.m_dPosition + a.m_nExtent - h.m_nHeight - 1;
        h.m_bHitD = 1;
        // Only a walking hero dies at the bottom; a flyer is just pushed back.
        if (!h.m_bFlying) result = 2;
    }
    h.UpdateEdgesY();
    return result;
}
