// A palette: the block, character and item types that placed objects and
// commands refer to by index. The common palette holds one for every stage;
// each stage holds its own.
#pragma once

#include <vector>

#include "data/stage/block_data.h"
#include "data/stage/chara_data.h"
#include "data/stage/item_data.h"
#include "data/stage/load_rules.h"

struct cPalette {
    std::vector<cBlockData> vBlocks;
    std::vector<cCharaData> vCharas;
    std::vector<cItemData> vItems;

    cPaletteLists Lists() const { return cPaletteLists{&vBlocks, &vCharas, &vItems}; }

    // Entry `index` of a list, or null when the index designates none.
    const cBlockData* Block(long long index) const { return IndexDesignates(index, vBlocks.size()) ? &vBlocks[index] : nullptr; }
    const cCharaData* Chara(long long index) const { return IndexDesignates(index, vCharas.size()) ? &vCharas[index] : nullptr; }
    const cItemData* Item(long long index) const { return IndexDesignates(index, vItems.size()) ? &vItems[index] : nullptr; }

    // Lists shorter than `count` grow with new entries of their class.
    void PadTo(size_t count);
    // Entry 0 of each list becomes the empty type (an empty list first gets
    // `padEmptyTo` new entries, so there is an entry 0 to replace).
    void ResetEntryZero(size_t padEmptyTo);
    // Every inheritance mask all zero.
    void ClearInheritMasks();
};
