/*
 * Keeps shot slots in blocks of 256 that are never freed or moved, so cShot pointers stay valid
 * while the pool grows. NewSlot hands out a reset free slot and Append enters it in the
 * fired-order list and its group's list. Remove only flags a shot; Compact later returns flagged
 * slots to the free list and drops them from every list.
 */
#include "stage/shots/shot_list.h"

#include <algorithm>

namespace {

// A new shot's values in a used slot; the hit list keeps its capacity.
void ResetSlot(cShot& s) {
    // The hit list is moved out and back so its allocated capacity survives the reset.
    std::vector<int32_t> hit = std::move(s.m_vHit);
    s = cShot();
    hit.clear();
    s.m_vHit = std::move(hit);
}

}  // namespace

cShotList::cShotList() { Reserve(kBlock); }

void cShotList::Grow() {
    m_vBlocks.push_back(std::make_unique<cShot[]>(kBlock));
    cShot* block = m_vBlocks.back().get();
    // Handed out from the front of the block first.
    for (size_t i = kBlock; i-- > 0;) {
        block[i].m_vHit.reserve(4);
        m_vFree.push_back(&block[i]);
    }
    const size_t total = m_vBlocks.size() * kBlock;
    // Reserving every list to the pool's total keeps later pushes from allocating.
    m_vFree.reserve(total);
    m_vOrder.reserve(total);
    for (auto& g : m_avGroups) g.reserve(total);
}

void cShotList::Reserve(size_t count) {
    count = std::min(count, kMaxShots);
    while (m_vBlocks.size() * kBlock < count) Grow();
}

cShot* cShotList::NewSlot() {
    if (m_vFree.empty()) {
        // Growth stops at kMaxShots, and a full pool returns null.
        if (m_vBlocks.size() * kBlock >= kMaxShots) return nullptr;
        Grow();
    }
    cShot* s = m_vFree.back();
    m_vFree.pop_back();
    ResetSlot(*s);
    return s;
}

void cShotList::Discard(cShot& s) { m_vFree.push_back(&s); }

void cShotList::Append(cShot& s) {
    m_vOrder.push_back(&s);
    m_avGroups[std::clamp(s.m_nGroup, 0, SHOT_GROUPS - 1)].push_back(&s);
}

void cShotList::Compact() {
    auto gone = [](const cShot* s) { return s->m_bGone != 0; };
    // Gone slots are freed before erase_if drops them, because after the erase they can no longer
    // be reached.
    for (cShot* s : m_vOrder)
        if (s->m_bGone) m_vFree.push_back(s);
    std::erase_if(m_vOrder, gone);
    for (auto& g : m_avGroups) std::erase_if(g, gone);
}

void cShotList::Clear() {
    for (cShot* s : m_vOrder) m_vFree.push_back(s);
    m_vOrder.clear();
    for (auto& g : m_avGroups) g.clear();
}
