// Block summons on the grid: place a block, erase one, or toggle a cell once
// per attempt. Characters the new block would hit get a short grace from
// crush deaths; a summon that protects the hero or the characters is undone
// when it would trap one.
#include <algorithm>

#include "data/stage/common_palette_data.h"
#include "data/stage/stage_data.h"
#include "stage/math/stage_math.h"
#include "stage/world/stage_world.h"

namespace {

// Whether a character's body overlaps the 32 x 32 square of a cell.
bool OverlapsCell(const cChara& c, int column, int row) {
    const double x0 = column * 32.0, y0 = row * 32.0;
    return c.m_dX <= x0 + 32 - 0.1 && c.m_dRight >= x0 && c.m_dY <= y0 + 32 - 0.1 && c.m_dBottom >= y0;
}

// The empty block: element 0 of the common palette's blocks.
cBlockData EmptyBlock(const cStageWorld& w) {
    const cCommonPaletteData* common = w.m_ctx.pCommonPalette;
    if (common && !common->m_palette.vBlocks.empty()) return common->m_palette.vBlocks.front();
    return cBlockData::Empty();
}

}  // namespace

int cStageWorld::SummonBlock(double x, double y, int mode, bool protectHero, bool protectCharas,
                             const cBlockData& block) {
    const int column = stage_math::TruncToInt(x + 16.5) >> 5;
    const int row = stage_math::TruncToInt(y + 16.5) >> 5;
    const int index = m_grid.IndexOf(column, row);
    if (index < 0) return 0;
    cBlockCell& cell = m_grid.Cell(index);
    if (cell.bSummonProof) return 0;

    // Places the block; false when protection undid it.
    auto place = [&]() {
        const cBlockCell before = cell;
        m_grid.Place(index, block);
        m_grid.EvaluateCell(index, *m_pJudge, Hero());
        bool trapped = false;
        auto spare = [&](cChara& c, bool isHero) {
            if (!c.Alive() || !c.m_bActive || !OverlapsCell(c, column, row)) return;
            if (cBlockGrid::HitOfCell(m_grid.Cell(index), c.m_nGroup) == 0) return;
            c.m_nGrace = 2;
            if ((isHero && protectHero) || (!isHero && protectCharas)) trapped = true;
        };
        if (cHero* h = Hero()) spare(*h, true);
        m_charas.ForEachLive([&](cStageChara& c) { spare(c, false); });
        if (!trapped) return true;
        m_grid.Cell(index) = before;
        return false;
    };

    switch (mode) {
        case 0: return place() ? 1 : 0;
        case 1:
            m_grid.Place(index, EmptyBlock(*this));
            return 1;
        case 2: {
            if (std::find(m_vToggled.begin(), m_vToggled.end(), index) != m_vToggled.end()) return 0;
            if (cell.nGraphic != 0 && cell.bActive) {
                m_grid.Place(index, EmptyBlock(*this));
            } else if (!place()) {
                m_grid.Cell(index).bLatched = 0;
                return 0;
            }
            m_vToggled.push_back(index);
            return 1;
        }
        default: return 0;
    }
}
