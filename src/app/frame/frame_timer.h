// Frame pacing and frame-rate measurement, on whatever clock the host keeps.
#pragma once

#include <cstdint>

// The frame interval: 1000 / rate whole milliseconds. A rate of 0 or below
// (it can come from a stage file) keeps 60 frames a second.
int FrameIntervalMs(int framesPerSecond);

// Succeeds when the due time has come and then re-bases it on now, so late
// frames are not made up.
class cFrameTimer {
public:
    bool Try(uint32_t now, int framesPerSecond);
    // The due time (valid after the first Try).
    uint32_t Due() const { return m_nDue; }

private:
    bool m_bStarted = false;
    uint32_t m_nDue = 0;
};

// Frames counted over windows of 1000 ms; the value published is the last
// window's count.
class cFrameCounter {
public:
    int Count(uint32_t now);

private:
    bool m_bStarted = false;
    uint32_t m_nWindowStart = 0;
    int m_nRunning = 0;
    int m_nPublished = 0;
};

// The frame-rate display's average processing time: a ring of 16 entries,
// averaged (sum >> 4) each time it wraps.
class cProcessingRing {
public:
    void Put(int ms);
    int Average() const { return m_nAverage; }

private:
    int m_aEntries[16] = {};
    int m_nIndex = 0;
    int m_nAverage = 0;
};
