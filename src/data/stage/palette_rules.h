// The reference rules shared by blocks, characters and items: where an
// inheritance source or a carried item points, and the inheritance copy.
#pragma once

#include <cstdint>
#include <vector>

#include "data/stage/block_data.h"
#include "data/stage/chara_data.h"
#include "data/stage/item_data.h"
#include "data/stage/load_rules.h"

// The list of the record's own kind in a palette (&cPaletteLists::pBlocks ...).
template <class T>
using PaletteListMember = const std::vector<T>* cPaletteLists::*;

template <class T>
const std::vector<T>* InheritSourceList(const T& record, const cLoadRules& rules, PaletteListMember<T> member) {
    if (record.m_nInheritFrom == INHERIT_COMMON) return rules.common.*member;
    if (record.m_nInheritFrom == INHERIT_STAGE) return rules.stage.*member;
    return nullptr;
}

// An inheritance source whose index designates no entry of its list resets
// both values (nothing is checked against a palette that is not known).
template <class T>
void ValidateInheritSource(T& record, const cLoadRules& rules, PaletteListMember<T> member) {
    const std::vector<T>* list = InheritSourceList(record, rules, member);
    if (list && !IndexDesignates(record.m_nInheritIndex, list->size())) {
        record.m_nInheritFrom = INHERIT_NONE;
        record.m_nInheritIndex = 0;
    }
}

// The inheritance copy: each group whose mask byte is set comes from the
// palette entry; the others keep the record's own values.
template <class T>
void ApplyInheritance(T& record, const cLoadRules& rules, PaletteListMember<T> member, size_t groups) {
    if (record.m_nInheritIndex == 0) return;
    const std::vector<T>* list = InheritSourceList(record, rules, member);
    if (!list) return;
    if (!IndexDesignates(record.m_nInheritIndex, list->size())) {
        record.m_nInheritFrom = INHERIT_NONE;
        return;
    }
    const size_t index = static_cast<size_t>(record.m_nInheritIndex);
    // A palette entry that inherits from its own palette takes only an entry
    // read before it: a later one (or itself) holds no values yet, and the
    // copy would change each time the file is read again.
    const T* first = list->data();
    if (&record >= first && &record < first + list->size() && index >= static_cast<size_t>(&record - first)) return;
    const T& source = (*list)[index];
    for (size_t g = 0; g < groups && g < record.m_vInherit.size(); ++g)
        if (record.m_vInherit[g]) record.CopyGroup(g, source);
}

// A carried item (palette 1 common, 2 stage) that designates no item of its
// palette is cleared.
inline void ValidateItemReference(uint8_t& palette, int16_t& index, const cLoadRules& rules) {
    const std::vector<cItemData>* items = nullptr;
    if (palette == INHERIT_COMMON) items = rules.common.pItems;
    if (palette == INHERIT_STAGE) items = rules.stage.pItems;
    if (items && !IndexDesignates(index, items->size())) {
        palette = 0;
        index = 0;
    }
}

// Clamps `value` into [low, high].
template <class T>
void ClampInto(T& value, long long low, long long high) {
    if (value < low) value = static_cast<T>(low);
    if (value > high) value = static_cast<T>(high);
}

// A reference into a database of `count` entries (-1: not known) that
// designates none becomes 0.
template <class T>
void ClampReference(T& value, int count) {
    if (count >= 0 && !IndexDesignates(value, static_cast<size_t>(count))) value = 0;
}
