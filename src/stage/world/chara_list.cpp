/*
 * Keeps characters in slots that m_vSlots owns for the list's lifetime, so a character's address
 * stays fixed while its slot is reused. NewSlot takes a slot from m_vFree, Append puts it into
 * m_vOrder, MarkGone flags it, and Compact or Clear move slots back to m_vFree.
 */
#include "stage/world/chara_list.h"

#include <algorithm>

namespace {

// A new character's values in a used slot; the lists keep their capacity
// so that reusing a slot does not allocate.
void ResetSlot(cStageChara& c) {
    // Moving these members out and back keeps their buffers: the two lists end up empty but keep
    // their capacity, and m_data keeps its value.
    std::vector<cImmunity> immunity = std::move(c.m_vImmunity);
    std::vector<cExtraAnime> extra = std::move(c.m_anime.m_vExtra);
    cCharaData data = std::move(c.m_data);
    c = cStageChara();
    immunity.clear();
    extra.clear();
    c.m_vImmunity = std::move(immunity);
    c.m_anime.m_vExtra = std::move(extra);
    c.m_data = std::move(data);
}

}  // namespace

cStageChara& cCharaList::NewSlot() {
    if (m_vFree.empty()) {
        m_vSlots.push_back(std::make_unique<cStageChara>());
        m_vFree.push_back(m_vSlots.back().get());
    }
    cStageChara* c = m_vFree.back();
    m_vFree.pop_back();
    ResetSlot(*c);
    return *c;
}

void cCharaList::DiscardSlot(cStageChara& c) { m_vFree.push_back(&c); }

void cCharaList::Compact() {
    auto gone = [](const cStageChara* c) { return c->m_bGone != 0; };
    for (cStageChara* c : m_vOrder)
        if (c->m_bGone) m_vFree.push_back(c);
    m_vOrder.erase(std::remove_if(m_vOrder.begin(), m_vOrder.end(), gone), m_vOrder.end());
}

void cCharaList::Clear() {
    for (cStageChara* c : m_vOrder) m_vFree.push_back(c);
    m_vOrder.clear();
}

void cCharaList::Reserve(size_t count) {
    m_vOrder.reserve(count);
    m_vFree.reserve(count);
    while (m_vSlots.size() < count) {
        m_vSlots.push_back(std::make_unique<cStageChara>());
        m_vFree.push_back(m_vSlots.back().get());
    }
}

cStageChara* cCharaList::FindSerial(int serial) const {
    // The binary search relies on serials rising along m_vOrder.
    auto it = std::lower_bound(m_vOrder.begin(), m_vOrder.end(), serial,
                               [](const cStageChara* c, int s) { return c->m_nSerial < s; });
    if (it == m_vOrder.end() || (*it)->m_nSerial != serial || (*it)->m_bGone) return nullptr;
    return *it;
}
