// The stage's character list: characters in the order they were created
// (serials rise along it), slots that keep their address while a sub-step
// runs, and removal that is safe while the list is walked: a removed
// character is marked gone and its slot returns to the pool at the next
// compaction (the end of a sub-step or of the set-up).
#pragma once

#include <memory>
#include <vector>

#include "stage/chara/chara.h"

class cCharaList {
public:
    // A character in a free slot, reset to a new character's values; it is
    // not in the list until Append.
    cStageChara& NewSlot();
    // Gives back a slot taken by NewSlot that was not appended.
    void DiscardSlot(cStageChara& c);
    void Append(cStageChara& c) { m_vOrder.push_back(&c); }
    // Marks the character gone (the caller unlinks it first).
    void MarkGone(cStageChara& c) { c.m_bGone = 1; }
    // Drops gone characters from the order and frees their slots.
    void Compact();
    void Clear();
    // Slots ready without allocation.
    void Reserve(size_t count);

    size_t Size() const { return m_vOrder.size(); }
    cStageChara& operator[](size_t i) const { return *m_vOrder[i]; }
    // The live character with this serial, or null.
    cStageChara* FindSerial(int serial) const;

    template <class F>
    void ForEachLive(F&& f) const {
        // Index-based: characters appended meanwhile are visited too.
        for (size_t i = 0; i < m_vOrder.size(); ++i)
            if (!m_vOrder[i]->m_bGone) f(*m_vOrder[i]);
    }

    template <class V>
    void VisitState(V& v) {
        for (cStageChara* c : m_vOrder)
            if (!c->m_bGone) v.Object("chara", *c);
    }

private:
    std::vector<std::unique_ptr<cStageChara>> m_vSlots;
    std::vector<cStageChara*> m_vFree;
    std::vector<cStageChara*> m_vOrder;
};
