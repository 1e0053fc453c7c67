/*
 * Keeps a character's extra animations in one list next to the base player. PlayPlain puts plain
 * ones at the front and PlayWindUp appends wind-ups. AdvanceFrame steps them each frame, drops the
 * finished ones and counts leads down. ChosenExtra scans the list to pick the extra that shows,
 * and ShownValue returns its value or the base one's. Extras carry the serial of their flow, so
 * PauseFlow and RemoveFlow act on every extra of one flow.
 */
#include "stage/anim/chara_anime.h"

#include <algorithm>
#include <limits>

void cCharaAnime::AdvanceFrame() {
    m_base.Step();
    // The index moves on only when the entry stays, so erasing keeps the remaining order and skips
    // nothing.
    for (size_t i = 0; i < m_vExtra.size();) {
        cExtraAnime& e = m_vExtra[i];
        // A paused extra neither steps nor counts its lead down.
        if (e.bPaused) {
            ++i;
            continue;
        }
        if (e.player.Step() == SCHEDULE_END) {
            m_vExtra.erase(m_vExtra.begin() + static_cast<long>(i));
            continue;
        }
        // The lead keeps falling past zero, so a more negative lead means the action frame was
        // reached longer ago.
        --e.nLead;
        ++i;
    }
}

int cCharaAnime::ChosenExtra() const {
    // A wind-up in its lead-in beats a plain animation, one whose lead has
    // run out beats one still leading in, and of several that have run out
    // the most recently started wins.
    int best = -1;
    // The maximum marks that nothing has yet been taken by lead.
    long long bestCounter = std::numeric_limits<long long>::max();
    bool found = false;
    for (size_t i = 0; i < m_vExtra.size(); ++i) {
        const cExtraAnime& e = m_vExtra[i];
        if (e.bPaused) continue;
        const long long c = e.nLead;
        // Once found is set, bestCounter is already <= 0. A later entry with lead <= 0 and a
        // larger lead replaces it, whether it is a wind-up or not: leads -7 then -2 pick the
        // second.
        if (found) {
            if (c <= 0 && bestCounter <= 0 && c > bestCounter) {
                best = static_cast<int>(i);
                bestCounter = c;
            }
        } else if (e.bWindUp) {
            // Only reached after an earlier wind-up set bestCounter <= 0 without finding, so the
            // first wind-up with lead <= 0 only records itself, and the next one finds.
            if (c <= 0 && bestCounter <= 0) {
                best = static_cast<int>(i);
                bestCounter = c;
                found = true;
            } else if (c < bestCounter) {
                best = static_cast<int>(i);
                bestCounter = c;
            }
        } else if (bestCounter == std::numeric_limits<long long>::max()) {
            best = static_cast<int>(i);
        }
    }
    return best;
}

int32_t cCharaAnime::ShownValue() const {
    const int chosen = ChosenExtra();
    return chosen >= 0 ? m_vExtra[static_cast<size_t>(chosen)].player.Current() : m_base.Current();
}

void cCharaAnime::PlayPlain(const cScheduleTable* table, int anime, int flowSerial) {
    if (!table || anime < 0 || anime >= static_cast<int>(table->vSchedules.size())) return;
    cExtraAnime e;
    e.player.SetTable(table, TABLE_ANIME);
    e.nFlowSerial = flowSerial;
    // It is inserted before starting, so the started player is the one held in the list.
    m_vExtra.insert(m_vExtra.begin(), e);
    m_vExtra.front().player.Start(anime, true);
}

void cCharaAnime::PlayWindUp(const cScheduleTable* table, int anime, int lead, int skip, int commandFrames,
                             bool stretch, int flowSerial) {
    if (!table || anime < 0 || anime >= static_cast<int>(table->vSchedules.size())) return;
    cExtraAnime e;
    e.player.SetTable(table, TABLE_ANIME);
    e.bWindUp = 1;
    e.nLead = lead;
    e.nFlowSerial = flowSerial;
    e.player.Start(anime, true);
    // Start resets the counter to 0, so the skip has to follow it; with skip 3 the first entry
    // shows 3 frames fewer.
    e.player.SetCounter(skip);
    // The stretch has to follow Start, which clears it. The scan stops at the first marker and
    // lengthens the first locked entry: a 6-frame command adds 5 frames.
    if (stretch && commandFrames > 1 && table && anime >= 0 && anime < static_cast<int>(table->vSchedules.size())) {
        const cFrameSchedule& s = table->vSchedules[static_cast<size_t>(anime)];
        for (size_t k = 0; k < s.size() && s[k].nValue >= 0; ++k) {
            if (s[k].nLock) {
                e.player.StretchEntry(static_cast<int>(k), commandFrames - 1);
                break;
            }
        }
    }
    m_vExtra.push_back(e);
}

void cCharaAnime::PauseFlow(int flowSerial, bool paused) {
    for (cExtraAnime& e : m_vExtra)
        if (e.nFlowSerial == flowSerial) e.bPaused = paused ? 1 : 0;
}

// Extras are removed whether paused or not, and the rest keep their order.
void cCharaAnime::RemoveFlow(int flowSerial) {
    m_vExtra.erase(std::remove_if(m_vExtra.begin(), m_vExtra.end(),
                                  [&](const cExtraAnime& e) { return e.nFlowSerial == flowSerial; }),
                   m_vExtra.end());
}
