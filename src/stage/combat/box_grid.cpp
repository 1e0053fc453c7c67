#include "stage/combat/box_grid.h"

#include <algorithm>
#include <cmath>

namespace {

// Edges are binned within this distance of the origin (dots); anything
// farther lies in the outermost cells. No world comes near it.
constexpr double kFar = 1e9;
constexpr double kFirstCell = 64.0;  // two blocks: a few characters a cell in a crowd

double Clamp(double v) { return std::clamp(v, -kFar, kFar); }

bool Usable(const cBoxEdges& b) {
    return !std::isnan(b.dLeft) && !std::isnan(b.dTop) && !std::isnan(b.dRight) && !std::isnan(b.dBottom);
}

// The box with its edges in order.
cBoxEdges Ordered(const cBoxEdges& b) {
    return {std::min(b.dLeft, b.dRight), std::min(b.dTop, b.dBottom), std::max(b.dLeft, b.dRight),
            std::max(b.dTop, b.dBottom)};
}

long long CellsAcross(double extent, double cell) { return static_cast<long long>(std::floor(extent / cell)) + 1; }

}  // namespace

void cBoxGrid::Build() {
    const size_t n = m_vBoxes.size();
    // The grid takes room for as many boxes as its list has room for, so
    // that a list whose length changes within its capacity (characters
    // coming into view and leaving it) never makes the grid allocate.
    const size_t room = m_vBoxes.capacity();
    m_vUsable.reserve(room);
    m_vSeen.reserve(room);
    m_vUsable.assign(n, 0);
    m_vSeen.assign(n, 0);
    m_nQuery = 0;
    m_bAny = false;
    for (size_t i = 0; i < n; ++i) {
        if (!Usable(m_vBoxes[i])) continue;
        m_vUsable[i] = 1;
        const cBoxEdges b = Ordered(m_vBoxes[i]);
        if (!m_bAny) {
            m_bounds = b;
            m_bAny = true;
            continue;
        }
        m_bounds.dLeft = std::min(m_bounds.dLeft, b.dLeft);
        m_bounds.dTop = std::min(m_bounds.dTop, b.dTop);
        m_bounds.dRight = std::max(m_bounds.dRight, b.dRight);
        m_bounds.dBottom = std::max(m_bounds.dBottom, b.dBottom);
    }
    m_nColumns = m_nRows = 0;
    m_vCellStart.assign(1, 0);
    m_vEntries.clear();
    if (!m_bAny) return;

    // Cells of two blocks, made larger while the grid would have far more
    // cells than boxes, or the boxes would fill far more cells than there
    // are boxes (large bodies): memory and time stay in proportion to the boxes.
    m_dOriginX = Clamp(m_bounds.dLeft);
    m_dOriginY = Clamp(m_bounds.dTop);
    const double extentX = Clamp(m_bounds.dRight) - m_dOriginX, extentY = Clamp(m_bounds.dBottom) - m_dOriginY;
    const long long maxCells = 4 * static_cast<long long>(n) + 64;
    const long long maxEntries = 8 * static_cast<long long>(n) + 1024;
    // Room for the most the list's boxes can take, so that boxes moving
    // about from sub-step to sub-step never make the grid allocate.
    m_vCellStart.reserve(4 * room + 65);
    m_vEntries.reserve(8 * room + 1024);
    m_dCell = kFirstCell;
    for (;;) {
        const long long columns = CellsAcross(extentX, m_dCell), rows = CellsAcross(extentY, m_dCell);
        if (columns * rows > maxCells) {
            m_dCell *= 2.0;
            continue;
        }
        m_nColumns = static_cast<int32_t>(columns);
        m_nRows = static_cast<int32_t>(rows);
        long long entries = 0;
        for (size_t i = 0; i < n && entries <= maxEntries; ++i) {
            if (!m_vUsable[i]) continue;
            const cSpan s = CellsOf(m_vBoxes[i]);
            entries += static_cast<long long>(s.nX1 - s.nX0 + 1) * (s.nY1 - s.nY0 + 1);
        }
        if (entries <= maxEntries) break;
        m_dCell *= 2.0;
    }

    // Counting sort of the boxes into their cells, in list order.
    const size_t cells = static_cast<size_t>(m_nColumns) * static_cast<size_t>(m_nRows);
    m_vCellStart.assign(cells + 1, 0);
    for (size_t i = 0; i < n; ++i) {
        if (!m_vUsable[i]) continue;
        const cSpan s = CellsOf(m_vBoxes[i]);
        for (int32_t y = s.nY0; y <= s.nY1; ++y)
            for (int32_t x = s.nX0; x <= s.nX1; ++x) ++m_vCellStart[static_cast<size_t>(y) * m_nColumns + x + 1];
    }
    for (size_t c = 0; c < cells; ++c) m_vCellStart[c + 1] += m_vCellStart[c];
    m_vEntries.resize(m_vCellStart[cells]);
    // m_vCellStart[c] walks forward while cell c is filled and ends where
    // cell c + 1 begins; shifted back by one cell afterwards.
    for (size_t i = 0; i < n; ++i) {
        if (!m_vUsable[i]) continue;
        const cSpan s = CellsOf(m_vBoxes[i]);
        for (int32_t y = s.nY0; y <= s.nY1; ++y)
            for (int32_t x = s.nX0; x <= s.nX1; ++x)
                m_vEntries[m_vCellStart[static_cast<size_t>(y) * m_nColumns + x]++] = static_cast<uint32_t>(i);
    }
    for (size_t c = cells; c > 0; --c) m_vCellStart[c] = m_vCellStart[c - 1];
    m_vCellStart[0] = 0;
}

cBoxGrid::cSpan cBoxGrid::CellsOf(const cBoxEdges& box) const {
    const cBoxEdges b = Ordered(box);
    const double x0 = std::floor((Clamp(b.dLeft) - m_dOriginX) / m_dCell);
    const double x1 = std::floor((Clamp(b.dRight) - m_dOriginX) / m_dCell);
    const double y0 = std::floor((Clamp(b.dTop) - m_dOriginY) / m_dCell);
    const double y1 = std::floor((Clamp(b.dBottom) - m_dOriginY) / m_dCell);
    if (x1 < 0.0 || y1 < 0.0 || x0 >= m_nColumns || y0 >= m_nRows) return {0, 0, -1, -1};
    return {static_cast<int32_t>(std::max(x0, 0.0)), static_cast<int32_t>(std::max(y0, 0.0)),
            static_cast<int32_t>(std::min(x1, m_nColumns - 1.0)), static_cast<int32_t>(std::min(y1, m_nRows - 1.0))};
}

bool cBoxGrid::MayMeet(const cBoxEdges& box) const {
    return m_bAny && Usable(box) && BoxesOverlap(m_bounds, Ordered(box));
}

void cBoxGrid::Query(const cBoxEdges& box, std::vector<uint32_t>& out) {
    out.clear();
    if (out.capacity() < m_vBoxes.capacity()) out.reserve(m_vBoxes.capacity());  // the most an answer holds
    if (!MayMeet(box)) return;
    const cSpan s = CellsOf(box);
    if (!Covers(s)) return;
    if (++m_nQuery == 0) {  // the stamps wrapped: start them again
        std::fill(m_vSeen.begin(), m_vSeen.end(), 0u);
        m_nQuery = 1;
    }
    for (int32_t y = s.nY0; y <= s.nY1; ++y) {
        for (int32_t x = s.nX0; x <= s.nX1; ++x) {
            const size_t c = static_cast<size_t>(y) * m_nColumns + x;
            for (uint32_t e = m_vCellStart[c]; e < m_vCellStart[c + 1]; ++e) {
                const uint32_t i = m_vEntries[e];
                if (m_vSeen[i] == m_nQuery) continue;
                m_vSeen[i] = m_nQuery;
                if (BoxesOverlap(box, m_vBoxes[i])) out.push_back(i);
            }
        }
    }
    std::sort(out.begin(), out.end());
}
