/*
 * Builds and keeps the block grid of a stage. SetUp sizes a padded grid with a power-of-two row
 * stride, then feeds each map block to Place. Place copies the block into a cell through
 * cBlockCell::Assign and finds or makes a condition set shared by every cell from the same block
 * record. It also keeps m_vConditional, the sorted list of conditional cell indices, in step with
 * the cells. EvaluateConditions and EvaluateCell set each cell's bActive through the judge, and
 * latching keeps a cell active once its conditions have held.
 */
#include "stage/map/block_grid.h"

#include <algorithm>
#include <new>

#include "core/checked_index.h"
#include "core/log.h"
#include "data/stage/stage_data.h"
#include "stage/map/condition_judge.h"
#include "stage/map/scroll_axis.h"

void cBlockCell::Assign(const cBlockData& b, int32_t condSet) {
    nFootParam = b.m_nFootParam;
    nCondSet = condSet;
    nGraphic = b.m_nGraphic;
    nGraphicColumn = b.m_nGraphicColumn;
    nMark = b.m_nMark;
    nItemIndex = b.m_nItemIndex;
    nGraphicSheet = b.m_nGraphicSheet;
    nLayer = b.m_nLayer;
    bHidden = b.m_bHidden;
    bMarkShown = b.m_bMarkShown;
    // Hit types above BLOCK_LETHAL become BLOCK_SOLID.
    nHitType = b.m_nHitType <= BLOCK_LETHAL ? b.m_nHitType : BLOCK_SOLID;
    // 255 becomes -1, which HitOfCell never matches because it needs nPassGroup >= 0. Any other
    // value keeps only its low seven bits, so 130 becomes 2.
    nPassGroup = b.m_nPassGroup == 255 ? int8_t{-1} : static_cast<int8_t>(b.m_nPassGroup & 0x7F);
    nFootEffect = b.m_nFootEffect <= FOOT_RIGHT ? b.m_nFootEffect : FOOT_NONE;
    nItemPalette = b.m_nItemPalette;
    bSummonProof = b.m_bSummonProof;
    // A freshly assigned cell starts active and unlatched; EvaluateCell then decides bActive for a
    // conditional cell.
    bLatched = 0;
    bActive = 1;
    nSpare = 0;
}

bool cBlockGrid::SetUp(const cStageData& stage, std::string* error) {
    // Clearing everything first means a failed set-up leaves zero columns and rows, so IndexOf
    // returns -1 everywhere.
    m_vCells.clear();
    m_vCondSets.clear();
    m_vConditional.clear();
    m_nColumns = 0;
    m_nRows = 0;
    if (stage.m_nWidth < 1 || stage.m_nHeight < 1) {
        if (error) *error = FormatText("the map is %d x %d blocks", stage.m_nWidth, stage.m_nHeight);
        return false;
    }
    // Example: width 100 gives 120 columns and a stride of 128 (log2 7); height 50 gives 70 rows,
    // so 70 << 7 = 8960 cells.
    const int log2 = GridStrideLog2(stage.m_nWidth);
    const long long rows = static_cast<long long>(stage.m_nHeight) + 2 * WORLD_MARGIN_BLOCKS;
    // The log2 guard keeps the shift in range before the cell count is compared with kMaxCells.
    if (log2 > 30 || (rows << log2) > kMaxCells) {
        if (error)
            *error = FormatText("the map of %d x %d blocks needs more than %lld grid cells", stage.m_nWidth,
                                stage.m_nHeight, kMaxCells);
        return false;
    }
    try {
        // Row padding beyond m_nColumns is allocated too, so IndexOf stays a plain shift and add.
        m_vCells.assign(static_cast<size_t>(rows << log2), cBlockCell{});
    } catch (const std::bad_alloc&) {
        m_vCells.clear();
        if (error) *error = "the grid could not be allocated";
        return false;
    }
    m_nStrideLog2 = log2;
    m_nColumns = stage.m_nWidth + 2 * WORLD_MARGIN_BLOCKS;
    m_nRows = static_cast<int>(rows);
    for (const cBlockData& b : stage.m_vBlocks) {
        // Block coordinates are map coordinates, shifted past the margin. Only blocks that land
        // outside the whole padded grid are dropped, so a block may lie in the margin.
        const int index = IndexOf(b.m_nX + WORLD_MARGIN_BLOCKS, b.m_nY + WORLD_MARGIN_BLOCKS);
        if (index < 0) {
            ReportLog("placed block at (%d, %d) lies outside the map; left out", b.m_nX, b.m_nY);
            continue;
        }
        Place(index, b);
    }
    return true;
}

cBlockCell& cBlockGrid::Cell(long long index) { return At(m_vCells, index); }
const cBlockCell& cBlockGrid::Cell(long long index) const { return At(m_vCells, index); }

const cBlockCell& cBlockGrid::CellAt(int column, int row) const {
    const int index = IndexOf(column, row);
    // m_outside is a default cell, so callers need no bounds check.
    return index < 0 ? m_outside : m_vCells[static_cast<size_t>(index)];
}

// Sets are keyed by the address of the block record, so cells placed from one cBlockData share a
// set. A block with no conditions gets -1.
int32_t cBlockGrid::CondSetFor(const cBlockData& block) {
    if (block.m_vConditions.empty()) return -1;
    for (size_t i = 0; i < m_vCondSets.size(); ++i)
        if (m_vCondSets[i].pSource == &block) return static_cast<int32_t>(i);
    cCellCondSet set;
    set.pSource = &block;
    set.vConditions = block.m_vConditions;
    set.nMode = block.m_nCondMode;
    set.bLatch = block.m_bLatch;
    m_vCondSets.push_back(std::move(set));
    return static_cast<int32_t>(m_vCondSets.size() - 1);
}

void cBlockGrid::Place(long long index, const cBlockData& block) {
    cBlockCell& cell = Cell(index);
    // Needed when a cell is overwritten, for example by a summon, so m_vConditional gains or loses
    // exactly this index.
    const bool wasConditional = cell.HasConditions();
    cell.Assign(block, CondSetFor(block));
    if (cell.HasConditions() != wasConditional) {
        // Kept in index order, so the per-sub-step evaluation visits cells
        // in a fixed order.
        const int32_t i = static_cast<int32_t>(index);
        // A binary search on the sorted list; erasing happens only if the index is actually
        // present.
        auto it = std::lower_bound(m_vConditional.begin(), m_vConditional.end(), i);
        if (cell.HasConditions())
            m_vConditional.insert(it, i);
        else if (it != m_vConditional.end() && *it == i)
            m_vConditional.erase(it);
    }
}

void cBlockGrid::EvaluateCell(long long index, cConditionJudge& judge, const cChara* hero) {
    cBlockCell& cell = Cell(index);
    if (!cell.HasConditions()) {
        cell.bActive = 1;
        return;
    }
    // A latched cell stays active without asking the judge. A new Assign clears the latch.
    if (cell.bLatched) {
        cell.bActive = 1;
        return;
    }
    const cCellCondSet& set = At(m_vCondSets, cell.nCondSet);
    const bool holds = judge.Holds(set.vConditions, set.nMode, hero);
    cell.bActive = holds ? 1 : 0;
    // Latching only on success means a latched cell is always an active one.
    if (holds && set.bLatch) cell.bLatched = 1;
}

void cBlockGrid::EvaluateConditions(cConditionJudge& judge, const cChara* hero) {
    for (int32_t index : m_vConditional) EvaluateCell(index, judge, hero);
}
