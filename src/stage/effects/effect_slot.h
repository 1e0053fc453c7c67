// The prepared states of every effect of a database list, and the slot that
// runs one of them on a character or on the screen.
#pragma once

#include <cstdint>
#include <vector>

#include "core/checked_index.h"

// For every entry of an effect list, the state at the start of a forward
// run (from the record) and of a backward run (from the reversed copy that
// the database keeps beside the list). Made once when the project data is
// loaded, so that a mended parameter is logged once, not on every start.
template <class TState>
class cPreparedEffects {
public:
    template <class TRecord>
    void Prepare(const std::vector<TRecord>& forward, const std::vector<TRecord>& backward) {
        m_Forward.clear();
        m_Backward.clear();
        m_Forward.reserve(forward.size());
        m_Backward.reserve(forward.size());
        for (size_t i = 0; i < forward.size(); ++i) {
            int entry = static_cast<int>(i);
            m_Forward.push_back(TState::Prepare(forward[i], entry, true));
            m_Backward.push_back(i < backward.size() ? TState::Prepare(backward[i], entry, false) : m_Forward.back());
        }
    }
    int Count() const { return static_cast<int>(m_Forward.size()); }
    // Index-checked (an entry outside the list is reported and entry 0 stands in).
    const TState& Forward(int entry) const { return At(m_Forward, entry); }
    const TState& Backward(int entry) const { return At(m_Backward, entry); }

private:
    std::vector<TState> m_Forward;
    std::vector<TState> m_Backward;
};

// How a slot runs its effect.
enum eEffectRunMode : int32_t {
    kRunForward = 0,      // "通常実行": forward once
    kRunBackward = 1,     // "反転実行": backward once (start and end exchanged)
    kRunBackAndForth = 2  // "往復実行": forward, then backward
};

// One effect slot: a character's character-effect slot or the stage's
// screen-effect slot. With repeat, forward and backward runs start again at
// their end and back-and-forth keeps going; without, the slot finishes after
// its run (back-and-forth after the backward half).
template <class TState>
class cEffectSlot {
public:
    int32_t m_nEntry = 0;
    int32_t m_nRunMode = kRunForward;
    bool m_bRepeat = false;
    bool m_bReversed = false;  // the current run goes backward
    bool m_bActive = false;
    TState m_State;

    // Starts entry `entry`; an entry whose kind is none leaves the slot idle,
    // so starting entry 0 ends a running effect.
    void Start(const cPreparedEffects<TState>& table, int entry, int32_t runMode, bool repeat) {
        if (table.Count() == 0) {
            Stop();
            return;
        }
        m_nEntry = entry;
        m_nRunMode = runMode;
        m_bRepeat = repeat;
        m_bReversed = runMode == kRunBackward;
        m_State = m_bReversed ? table.Backward(entry) : table.Forward(entry);
        m_bActive = !m_State.IsNone();
    }
    void Stop() { *this = cEffectSlot{}; }
    bool Active() const { return m_bActive; }

    // One frame on. True on the step at which the effect finishes (the slot
    // is then idle); a run that ends and starts again is not finished.
    bool Step(const cPreparedEffects<TState>& table) {
        if (!m_bActive) return false;
        if (!m_State.Step()) return false;
        bool again = m_bRepeat || (m_nRunMode == kRunBackAndForth && !m_bReversed);
        if (!again) {
            m_bActive = false;
            return true;
        }
        if (m_nRunMode == kRunBackAndForth) m_bReversed = !m_bReversed;
        m_State = m_bReversed ? table.Backward(m_nEntry) : table.Forward(m_nEntry);
        return false;
    }

    template <class V>
    void VisitState(V& v) {
        v(m_nEntry);
        v(m_nRunMode);
        v(m_bRepeat);
        v(m_bReversed);
        v(m_bActive);
        m_State.VisitState(v);
    }
};
