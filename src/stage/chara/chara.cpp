/*
 * Keeps a character's inclusive edges and grid cells in step with its position, builds box edges
 * from its truncated position, and maps the flying setting onto the flying flag and block mode.
 */
#include "stage/chara/chara.h"

#include "stage/math/stage_math.h"
#include "stage/world/stage_world.h"

using stage_math::CellOf;

void cChara::UpdateEdgesX() {
    // The right edge is inclusive: x 10 and width 32 give 41.
    m_dRight = m_dX + m_nWidth - 1;
    m_nCol0 = CellOf(m_dX);
    m_nCol1 = CellOf(m_dRight);
}

void cChara::UpdateEdgesY() {
    m_dBottom = m_dY + m_nHeight - 1;
    m_nRow0 = CellOf(m_dY);
    m_nRow1 = CellOf(m_dBottom);
}

cBoxEdges cChara::BoxEdges(const cCharaBox& b) const {
    cBoxEdges e;
    e.dLeft = stage_math::TruncToInt(m_dX) + b.nOffX;
    e.dTop = stage_math::TruncToInt(m_dY) + b.nOffY;
    e.dRight = e.dLeft + b.nWidth - 1;
    e.dBottom = e.dTop + b.nHeight - 1;
    return e;
}

void cChara::SetFlyingSetting(int value) {
    // The setting is clamped to 0..3; settings 1..3 give block modes 0..2.
    m_status.nFlyingSetting = value < 0 ? 0 : (value > 3 ? 3 : value);
    if (m_status.nFlyingSetting == 0) {
        m_bFlying = 0;
        m_nBlockMode = BLOCKS_STOP;
    } else {
        m_bFlying = 1;
        m_nBlockMode = m_status.nFlyingSetting - 1;
    }
}
