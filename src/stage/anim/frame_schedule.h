// Frame schedules: lists of (value, time, lock) entries ending in a marker,
// the tables built from the animation and effect databases, and the player
// that steps one schedule of a table once per frame.
#pragma once

#include <cstdint>
#include <vector>

class cDatabase;
class cAnimeData;

enum eScheduleMarker : int32_t {
    SCHEDULE_HOLD = -1,    // stay on the last entry
    SCHEDULE_LOOP = -2,    // back to entry 0
    SCHEDULE_SWITCH = -3,  // start the schedule numbered by the marker's time
    SCHEDULE_END = -4,     // finished: the player reports -4
};

struct cScheduleEntry {
    int32_t nValue = 0;
    int32_t nTime = 0;   // frames; for SCHEDULE_SWITCH the schedule to start
    int32_t nLock = 0;
};

using cFrameSchedule = std::vector<cScheduleEntry>;

// Table ids in the state hash: animation sets are 1000 + set number.
constexpr int32_t TABLE_ANIME = 1;
constexpr int32_t TABLE_EFFECT = 2;
constexpr int32_t TABLE_ANIME_SET_BASE = 1000;

struct cScheduleTable {
    std::vector<cFrameSchedule> vSchedules;
};

// One schedule per animation of the database (entry times tenths x 6; record
// 0: times 0, locks 1, looping; others end with SCHEDULE_END; the first
// flagged frame and every later one lock).
void BuildAnimeSchedules(cScheduleTable& table, const cDatabase& db);
// One schedule per effect of the database, built the same way without locks.
void BuildEffectSchedules(cScheduleTable& table, const cDatabase& db);
// From constant (value, time, lock) lists; each list ends with its first
// negative value, copied as the marker.
void BuildSchedules(cScheduleTable& table, const std::vector<std::vector<cScheduleEntry>>& lists);
// The four looping base schedules of an animation set (entries locked).
void BuildAnimeSetSchedules(cScheduleTable& table, const std::vector<cAnimeData>& setAnimations);

class cSchedulePlayer {
public:
    // The table is shared and outlives the player; `tableId` names it in the
    // state hash.
    void SetTable(const cScheduleTable* table, int32_t tableId) {
        m_pTable = table;
        m_nTableId = tableId;
        m_nSchedule = m_nEntry = m_nCounter = 0;
        m_nStretchEntry = -1;
        m_nStretchBy = 0;
    }
    bool HasSchedules() const { return m_pTable && !m_pTable->vSchedules.empty(); }
    bool HasSchedule(int n) const { return HasSchedules() && n >= 0 && n < static_cast<int>(m_pTable->vSchedules.size()); }

    // Advances one frame and returns the current value (0 without schedules).
    int32_t Step();
    // 1 when schedule n was started; a locked current entry refuses unless forced.
    int Start(int n, bool force);
    // As Start, but the running schedule is not restarted.
    int Change(int n, bool force);
    int32_t Current() const;

    // The entry's time is lengthened by `frames` in this player only (the
    // action frame of a wind-up stays for its whole command).
    void StretchEntry(int entry, int frames) {
        m_nStretchEntry = entry;
        m_nStretchBy = frames;
    }
    void SetCounter(int counter) { m_nCounter = counter; }

    int Schedule() const { return m_nSchedule; }
    int Entry() const { return m_nEntry; }
    int Counter() const { return m_nCounter; }
    int32_t TableId() const { return m_nTableId; }

    template <class V>
    void VisitState(V& v) {
        v("table", m_nTableId);
        v("schedule", m_nSchedule);
        v("entry", m_nEntry);
        v("counter", m_nCounter);
        v("stretchEntry", m_nStretchEntry);
        v("stretchBy", m_nStretchBy);
    }

private:
    const cScheduleEntry& EntryAt(int schedule, int entry) const;
    int32_t TimeOf(int entry) const;

    const cScheduleTable* m_pTable = nullptr;
    int32_t m_nTableId = 0;
    int m_nSchedule = 0;
    int m_nEntry = 0;
    int m_nCounter = 0;
    int m_nStretchEntry = -1;
    int m_nStretchBy = 0;
};
