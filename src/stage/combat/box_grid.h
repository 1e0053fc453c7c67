// A uniform grid over a list of boxes, so that the contact checks ask only
// the boxes near a given one instead of every box of another group. The
// grid answers with the list positions of the boxes that overlap the asked
// box (closed intervals, the same test as the contacts use), in rising
// order: a check that walks the answer visits the pairs in list order, as a
// walk over the whole list would. It only narrows the search; it decides
// nothing, and it allocates nothing once its vectors have grown.
#pragma once

#include <cstdint>
#include <vector>

#include "stage/anim/effects.h"

// The closed-interval overlap of two boxes (touching edges overlap).
inline bool BoxesOverlap(const cBoxEdges& a, const cBoxEdges& b) {
    return a.dLeft <= b.dRight && b.dLeft <= a.dRight && a.dTop <= b.dBottom && b.dTop <= a.dBottom;
}

class cBoxGrid {
public:
    // The boxes to index, by list position; fill, then Build.
    std::vector<cBoxEdges>& Boxes() { return m_vBoxes; }
    void Build();

    // Positions of the boxes overlapping `box`, rising, into `out` (cleared first).
    void Query(const cBoxEdges& box, std::vector<uint32_t>& out);
    // Whether any indexed box could overlap `box` (the union of the boxes meets it).
    bool MayMeet(const cBoxEdges& box) const;
    const cBoxEdges& Bounds() const { return m_bounds; }
    bool Empty() const { return !m_bAny; }

private:
    struct cSpan {
        int32_t nX0 = 0, nY0 = 0, nX1 = 0, nY1 = 0;
    };
    // The cells a box covers (its edges taken in order, so that a box whose
    // edges are swapped is still found by every box its edges overlap).
    cSpan CellsOf(const cBoxEdges& box) const;
    bool Covers(const cSpan& s) const { return s.nX0 <= s.nX1 && s.nY0 <= s.nY1; }

    std::vector<cBoxEdges> m_vBoxes;
    std::vector<uint32_t> m_vCellStart;   // per cell, where its entries begin in m_vEntries (one more at the end)
    std::vector<uint32_t> m_vEntries;     // box positions, cell after cell, rising within a cell
    std::vector<uint32_t> m_vSeen;        // per box, the query that last reported it
    std::vector<uint8_t> m_vUsable;       // per box: its edges are numbers (a NaN edge overlaps nothing)
    uint32_t m_nQuery = 0;
    cBoxEdges m_bounds;                   // union of the usable boxes
    bool m_bAny = false;
    double m_dOriginX = 0.0, m_dOriginY = 0.0, m_dCell = 64.0;
    int32_t m_nColumns = 0, m_nRows = 0;
};
