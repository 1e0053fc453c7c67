// cStageItem: an item in the running stage. It names the item record it was
// made from (a placed item of the stage, or an entry of the common or the
// stage palette) and keeps its place, its body (the stage's item size
// centred in its 32 x 32 cell, times its size), whether it shows and
// whether a character carries it.
#pragma once

#include <climits>
#include <cstdint>

#include "stage/chara/chara.h"

class cItemData;
class cStageWorld;

enum eItemSource { ITEM_PLACED = 0, ITEM_COMMON = 1, ITEM_STAGE = 2 };
enum eTakeType { TAKE_ONCE = 0, TAKE_EVERY_TOUCH = 1, TAKE_NEVER = 2 };

class cStageItem {
public:
    int32_t m_nSerial = 0;
    int32_t m_nSource = ITEM_PLACED;   // eItemSource
    int32_t m_nIndex = 0;              // in the placed list or the palette
    double m_dX = 0.0, m_dY = 0.0;     // body's top-left, world dots
    int32_t m_nSize = 1;               // scale 1..
    cCharaBox m_body;                  // offsets inside the cell, size
    int32_t m_bCarried = 0;            // belongs to a character and is not in the item list
    int32_t m_nCarrierSerial = 0;
    int32_t m_bActive = 0;
    int32_t m_bOnScreen = 0;
    int32_t m_bLatched = 0;            // its appearance conditions once held
    int32_t m_nLifetime = INT_MAX;     // sub-steps; INT_MAX unlimited
    int32_t m_nFrames = 0;             // play frames shown; the animation reads it
    int32_t m_bGone = 0;

    // Body edges (closed) and the drawn cell (32 x size square).
    cBoxEdges BodyEdges() const;
    double CellX() const { return m_dX - m_body.nOffX; }
    double CellY() const { return m_dY - m_body.nOffY; }
    int CellSize() const { return 32 * m_nSize; }
    // Frame 0 or 1 of the item's graphic: each shows 15 frames.
    int AnimeFrame() const { return (m_nFrames / 15) % 2; }

    template <class V>
    void VisitState(V& v) {
        v("serial", m_nSerial); v("source", m_nSource); v("index", m_nIndex); v("x", m_dX); v("y", m_dY);
        v("size", m_nSize); v.Object("body", m_body); v("carried", m_bCarried); v("carrier", m_nCarrierSerial);
        v("active", m_bActive); v("onScreen", m_bOnScreen); v("latched", m_bLatched); v("lifetime", m_nLifetime);
        v("frames", m_nFrames); v("gone", m_bGone);
    }
};

// The record an item was made from, or null when it names none.
const cItemData* ItemRecordOf(const cStageWorld& w, int source, int index);
inline const cItemData* ItemRecordOf(const cStageWorld& w, const cStageItem& it) {
    return ItemRecordOf(w, it.m_nSource, it.m_nIndex);
}

// A new item of a record: its body from the stage's item size, scaled by
// the record's size; carried items are active at once. The position is
// left to the caller (PlaceItemAtCell, or the summon's spawn point).
cStageItem MakeItem(const cStageWorld& w, int serial, int source, int index, const cItemData& record, bool carried);
// Puts an item at a map cell of the stage (the world's margin added).
void PlaceItemAtCell(cStageItem& it, int column, int row);
