// The stage's shot list: shots in the order they were fired, with one list
// per group that the contact checks walk. Shots live in slots taken from
// blocks of a pool, so firing and removing shots does not allocate once the
// pool has grown to the most shots the stage had at once; a removed shot is
// marked gone and leaves the lists at the next compaction, so walks of the
// lists never see them shrink.
#pragma once

#include <memory>
#include <vector>

#include "stage/shots/shot.h"

constexpr int SHOT_GROUPS = 8;

class cShotList {
public:
    // The most shots the stage keeps at once; further shots are not fired.
    static constexpr size_t kMaxShots = 32768;

    cShotList();
    cShotList(const cShotList&) = delete;
    cShotList& operator=(const cShotList&) = delete;

    // A free slot reset to a new shot (its hit list keeps its capacity), or
    // null when the list is full. It is in no list until Append.
    cShot* NewSlot();
    // Appends a shot taken by NewSlot to the list and to its group's list.
    void Append(cShot& s);
    // Gives back a slot taken by NewSlot that was not appended.
    void Discard(cShot& s);
    // Marks the shot gone; it leaves the lists at the next Compact.
    void Remove(cShot& s) { s.m_bGone = 1; }
    // Drops gone shots from every list and frees their slots.
    void Compact();
    void Clear();
    // Slots ready without allocation.
    void Reserve(size_t count);

    size_t Size() const { return m_vOrder.size(); }
    cShot& operator[](size_t i) const { return *m_vOrder[i]; }
    const std::vector<cShot*>& Group(int g) const { return m_avGroups[g]; }

    template <class F>
    void ForEachLive(F&& f) const {
        // By index: shots fired meanwhile are visited too.
        for (size_t i = 0; i < m_vOrder.size(); ++i)
            if (!m_vOrder[i]->m_bGone) f(*m_vOrder[i]);
    }

    template <class V>
    void VisitState(V& v) {
        for (cShot* s : m_vOrder)
            if (!s->m_bGone) v.Object("shot", *s);
        for (int g = 0; g < SHOT_GROUPS; ++g) {
            v.Derived("shotGroupSize", static_cast<int>(m_avGroups[g].size()));
            for (const cShot* s : m_avGroups[g])
                if (!s->m_bGone) v("shotGroupMember", s->m_nSerial);
        }
    }

private:
    static constexpr size_t kBlock = 256;
    void Grow();

    std::vector<std::unique_ptr<cShot[]>> m_vBlocks;
    std::vector<cShot*> m_vFree;
    std::vector<cShot*> m_vOrder;
    std::vector<cShot*> m_avGroups[SHOT_GROUPS];
};
