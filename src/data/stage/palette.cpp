/*
 * Keeps a palette's three type lists in shape. Lists can be grown, entry 0 of each list can be
 * reset to the empty type, and every inheritance mask can be cleared.
 */
#include "data/stage/palette.h"

#include <algorithm>

void cPalette::PadTo(size_t count) {
    if (vBlocks.size() < count) vBlocks.resize(count);
    if (vCharas.size() < count) vCharas.resize(count);
    if (vItems.size() < count) vItems.resize(count);
}

// If padEmptyTo is 0, an empty list stays empty and has no entry 0. A list that has entries keeps
// its length; only its first entry is replaced.
void cPalette::ResetEntryZero(size_t padEmptyTo) {
    if (vBlocks.empty()) vBlocks.resize(padEmptyTo);
    if (vCharas.empty()) vCharas.resize(padEmptyTo);
    if (vItems.empty()) vItems.resize(padEmptyTo);
    if (!vBlocks.empty()) vBlocks[0] = cBlockData::Empty();
    if (!vCharas.empty()) vCharas[0] = cCharaData::Empty();
    if (!vItems.empty()) vItems[0] = cItemData::Empty();
}

// Each mask keeps its length; only its bytes become 0, so no entry inherits any group afterwards.
void cPalette::ClearInheritMasks() {
    for (cBlockData& b : vBlocks) std::fill(b.m_vInherit.begin(), b.m_vInherit.end(), uint8_t{0});
    for (cCharaData& c : vCharas) std::fill(c.m_vInherit.begin(), c.m_vInherit.end(), uint8_t{0});
    for (cItemData& i : vItems) std::fill(i.m_vInherit.begin(), i.m_vInherit.end(), uint8_t{0});
}
