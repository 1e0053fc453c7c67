/*
 * Three small clock helpers, each starting itself on its first call: a pacing gate, a frame count
 * per second and a 16-entry average.
 */
#include "app/frame/frame_timer.h"

int FrameIntervalMs(int framesPerSecond) {
    if (framesPerSecond <= 0) framesPerSecond = 60;
    return 1000 / framesPerSecond;
}

bool cFrameTimer::Try(uint32_t now, int framesPerSecond) {
    if (!m_bStarted) {
        m_bStarted = true;
        m_nDue = now;
    }
    // The signed difference stays correct when the clock wraps.
    if (static_cast<int32_t>(now - m_nDue) < 0) return false;
    // For example, 60 fps gives 1000 / 60 = 16 ms, truncated.
    m_nDue = now + static_cast<uint32_t>(FrameIntervalMs(framesPerSecond));
    return true;
}

int cFrameCounter::Count(uint32_t now) {
    if (!m_bStarted) {
        m_bStarted = true;
        m_nWindowStart = now;
    }
    // The call that closes a window is not counted in either window.
    if (now - m_nWindowStart < 1000) {
        ++m_nRunning;
        return m_nPublished;
    }
    m_nPublished = m_nRunning;
    m_nWindowStart = now;
    m_nRunning = 0;
    return m_nPublished;
}

void cProcessingRing::Put(int ms) {
    m_aEntries[m_nIndex] = ms;
    // The mask wraps the index over 16 entries; sum >> 4 divides by 16.
    m_nIndex = (m_nIndex + 1) & 15;
    if (m_nIndex == 0) {
        int sum = 0;
        for (int v : m_aEntries) sum += v;
        m_nAverage = sum >> 4;
    }
}
