// The block grid: (W + 20) x (H + 20) cells with a power-of-two row stride,
// the map's blocks copied in at set-up, the conditions of conditional cells
// evaluated once per sub-step, and the hit test of a cell for a group.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "stage/map/block_cell.h"

class cBlockData;
class cConditionData;
class cStageData;
class cChara;

// The conditions of a block type, shared by every cell holding it.
struct cCellCondSet {
    const cBlockData* pSource = nullptr;  // identity at set-up (not dereferenced later)
    std::vector<cConditionData> vConditions;
    uint8_t nMode = 0;    // 0 all must hold, 1 at least one
    uint8_t bLatch = 0;
};

// Judges a condition list for the grid (the conditions layer plugs in here).
class cConditionJudge;

class cBlockGrid {
public:
    // Largest grid the set-up allocates, in cells.
    static constexpr long long kMaxCells = 1LL << 24;

    // Sizes the grid for the stage's map and copies its blocks in. False
    // (with `error` set) when the map is too large to hold.
    bool SetUp(const cStageData& stage, std::string* error);

    int StrideLog2() const { return m_nStrideLog2; }
    int Columns() const { return m_nColumns; }
    int Rows() const { return m_nRows; }
    long long CellCount() const { return static_cast<long long>(m_vCells.size()); }

    // Cell index of a column and row; -1 outside the grid.
    int IndexOf(int column, int row) const {
        if (column < 0 || row < 0 || column >= m_nColumns || row >= m_nRows) return -1;
        return column + (row << m_nStrideLog2);
    }
    // Cell by index (checked: outside the grid is an index error, cell 0 used).
    cBlockCell& Cell(long long index);
    const cBlockCell& Cell(long long index) const;
    // Cell at a column and row; a shared empty cell outside the grid.
    const cBlockCell& CellAt(int column, int row) const;

    // 0, 1 or 2 for a character of `group`: an inactive conditional cell and
    // a cell of the character's pass group never hit.
    int HitFor(int column, int row, int group) const {
        const cBlockCell& c = CellAt(column, row);
        return HitOfCell(c, group);
    }
    static int HitOfCell(const cBlockCell& c, int group) {
        if (!c.bActive) return 0;
        if (c.nPassGroup >= 0 && c.nPassGroup == group) return 0;
        return c.nHitType;
    }

    // Places a block record into a cell (a condition set is found or made).
    void Place(long long index, const cBlockData& block);
    // Evaluates every conditional cell (once per sub-step and at set-up).
    void EvaluateConditions(cConditionJudge& judge, const cChara* hero);
    // Re-evaluates one cell now (block summons).
    void EvaluateCell(long long index, cConditionJudge& judge, const cChara* hero);

    const std::vector<cCellCondSet>& CondSets() const { return m_vCondSets; }
    const std::vector<int32_t>& ConditionalCells() const { return m_vConditional; }

    template <class V>
    void VisitState(V& v) {
        v("strideLog2", m_nStrideLog2);
        v("columns", m_nColumns);
        v("rows", m_nRows);
        v.Bytes("cells", m_vCells.data(), m_vCells.size() * sizeof(cBlockCell));
        v("conditional", m_vConditional);
    }

private:
    int32_t CondSetFor(const cBlockData& block);

    std::vector<cBlockCell> m_vCells;
    std::vector<cCellCondSet> m_vCondSets;
    std::vector<int32_t> m_vConditional;  // cells with a condition set, in index order
    int m_nStrideLog2 = 0;
    int m_nColumns = 0;
    int m_nRows = 0;
    cBlockCell m_outside;                  // what lies outside the grid: nothing
};
