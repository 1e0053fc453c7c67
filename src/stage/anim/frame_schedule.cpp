/*
 * Turns database animations, effects and constant lists into schedules ending in a marker, and
 * steps a player through one schedule of a shared table. Each Build function replaces a table's
 * contents. Step advances the counter against the entry's time plus any stretch, acts on the
 * marker it reaches and returns the value shown. Start and Change pick the schedule and honour the
 * current entry's lock unless forced.
 */
#include "stage/anim/frame_schedule.h"

#include "core/checked_index.h"
#include "data/database.h"

namespace {

template <class Frame>
cFrameSchedule FromFrames(const std::vector<Frame>& frames, bool recordZero, bool flagsLock) {
    cFrameSchedule s;
    s.reserve(frames.size() + 1);
    bool locked = false;
    for (const Frame& f : frames) {
        cScheduleEntry e;
        e.nValue = f.m_nValue;
        // Frame types without a flag field skip this test.
        if constexpr (requires { f.m_nFlag; }) {
            // The lock latches: the first flagged frame and every frame after it lock.
            if (flagsLock && f.m_nFlag != 0) locked = true;
        }
        // Times are tenths times 6: a time of 5 lasts 30 frames.
        e.nTime = recordZero ? 0 : f.m_nTime * 6;
        e.nLock = (recordZero || locked) ? 1 : 0;
        s.push_back(e);
    }
    // Record 0 loops, locked; the others end with SCHEDULE_END.
    s.push_back(recordZero ? cScheduleEntry{SCHEDULE_LOOP, 0, 1} : cScheduleEntry{SCHEDULE_END, 0, 0});
    return s;
}

}  // namespace

void BuildAnimeSchedules(cScheduleTable& table, const cDatabase& db) {
    table.vSchedules.clear();
    table.vSchedules.reserve(db.m_Anime.size());
    for (size_t k = 0; k < db.m_Anime.size(); ++k)
        table.vSchedules.push_back(FromFrames(db.m_Anime[k].m_Frames, k == 0, true));
}

void BuildEffectSchedules(cScheduleTable& table, const cDatabase& db) {
    table.vSchedules.clear();
    table.vSchedules.reserve(db.m_Effect.size());
    for (size_t k = 0; k < db.m_Effect.size(); ++k)
        table.vSchedules.push_back(FromFrames(db.m_Effect[k].m_Frames, k == 0, false));
}

void BuildSchedules(cScheduleTable& table, const std::vector<std::vector<cScheduleEntry>>& lists) {
    table.vSchedules.clear();
    for (const std::vector<cScheduleEntry>& list : lists) {
        cFrameSchedule s;
        for (const cScheduleEntry& e : list) {
            s.push_back(e);
            // The first negative value is copied as the marker, and anything after it is dropped.
            if (e.nValue < 0) break;
        }
        // A list without a marker holds its last entry.
        if (s.empty() || s.back().nValue >= 0) s.push_back(cScheduleEntry{SCHEDULE_HOLD, 0, 0});
        table.vSchedules.push_back(std::move(s));
    }
}

void BuildAnimeSetSchedules(cScheduleTable& table, const std::vector<cAnimeData>& animations) {
    table.vSchedules.clear();
    for (const cAnimeData& a : animations) {
        cFrameSchedule s;
        s.reserve(a.m_Frames.size() + 1);
        for (const cAnimeFrameData& f : a.m_Frames) s.push_back(cScheduleEntry{f.m_nValue, f.m_nTime * 6, 1});
        s.push_back(cScheduleEntry{SCHEDULE_LOOP, 0, 1});
        table.vSchedules.push_back(std::move(s));
    }
}

const cScheduleEntry& cSchedulePlayer::EntryAt(int schedule, int entry) const {
    // Both indices go through At.
    return At(At(m_pTable->vSchedules, schedule), entry);
}

int32_t cSchedulePlayer::TimeOf(int entry) const {
    const int32_t t = EntryAt(m_nSchedule, entry).nTime;
    // The stretch applies only to the one entry named by StretchEntry.
    return entry == m_nStretchEntry ? t + m_nStretchBy : t;
}

int32_t cSchedulePlayer::Step() {
    if (!HasSchedules()) return 0;
    // A finished schedule stays finished: stepping past its end marker would
    // read beyond the schedule.
    if (EntryAt(m_nSchedule, m_nEntry).nValue == SCHEDULE_END) return SCHEDULE_END;
    ++m_nCounter;
    // The counter rises before the test, so an entry of time 30 shows for 30 steps and one of time
    // 0 moves on at the next step.
    if (!(m_nCounter < TimeOf(m_nEntry))) {
        m_nCounter = 0;
        ++m_nEntry;
        const cScheduleEntry& e = EntryAt(m_nSchedule, m_nEntry);
        if (e.nValue == SCHEDULE_SWITCH) {
            // The switch restarts at entry 0 of the numbered schedule, forced, and clears the
            // stretch.
            Start(e.nTime, true);
        } else if (e.nValue == SCHEDULE_LOOP) {
            m_nEntry = 0;
        } else if (e.nValue == SCHEDULE_HOLD) {
            // Holding steps back onto the last real entry with counter 0, so it shows again for
            // its full time.
            --m_nEntry;
        }
    }
    return Current();
}

int cSchedulePlayer::Start(int n, bool force) {
    if (!HasSchedules()) return 0;
    // Only the current entry's lock matters, not the one of the target schedule.
    if (!force && EntryAt(m_nSchedule, m_nEntry).nLock == 1) return 0;
    if (!InRange(m_pTable->vSchedules, n)) {
        ReportIndexError('V', n, static_cast<long long>(m_pTable->vSchedules.size()), sizeof(cFrameSchedule));
        // An out-of-range number is reported and replaced by schedule 0, and Start still succeeds.
        n = 0;
    }
    m_nSchedule = n;
    m_nEntry = 0;
    m_nCounter = 0;
    // The stretch is cleared, so StretchEntry must follow Start.
    m_nStretchEntry = -1;
    m_nStretchBy = 0;
    return 1;
}

int cSchedulePlayer::Change(int n, bool force) {
    // The running schedule answers 1 without a restart, even when locked.
    if (HasSchedules() && n == m_nSchedule) return 1;
    return Start(n, force);
}

int32_t cSchedulePlayer::Current() const {
    if (!HasSchedules()) return 0;
    return EntryAt(m_nSchedule, m_nEntry).nValue;
}
