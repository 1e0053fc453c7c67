// The clock of one run of a screen or character effect: frames drawn since
// the run began, against the run's length in frames.
#pragma once

#include <cstdint>

// A run of d tenths of a second is d x 6 frames long. It shows the frames
// 0 .. length, the first with the start value and the last with the end
// value, and ends on the step after its last frame. The values are worked
// out from the frame number rather than added up step by step, so a run
// whose start equals its end ends like any other, and no rounding drift can
// make a run end a frame early or late.
struct cEffectClock {
    static constexpr int32_t kFramesPerTenth = 6;

    int32_t m_nFrame = 0;
    int32_t m_nLength = kFramesPerTenth;

    static cEffectClock ForTenths(int32_t tenths) {
        cEffectClock c;
        c.m_nLength = tenths * kFramesPerTenth;
        return c;
    }

    // One frame on; true once the run has passed its end.
    bool Step() {
        if (m_nFrame <= m_nLength) ++m_nFrame;
        return Ended();
    }
    bool Ended() const { return m_nFrame > m_nLength; }
    // The frame shown now, held at the last frame once the run has ended.
    int32_t ShownFrame() const { return m_nFrame < m_nLength ? m_nFrame : m_nLength; }

    // The value that runs from `from` to `to` over the run.
    double Between(int32_t from, int32_t to) const {
        if (m_nLength <= 0) return to;
        return from + (static_cast<double>(to) - from) * ShownFrame() / m_nLength;
    }
    // The same in whole dots, truncated towards zero.
    int32_t BetweenTruncated(int32_t from, int32_t to) const {
        if (m_nLength <= 0) return to;
        return static_cast<int32_t>(from + (static_cast<int64_t>(to) - from) * ShownFrame() / m_nLength);
    }
    // The time counter of the kinds that count time, in tenths of a second.
    double Tenths() const { return static_cast<double>(ShownFrame()) / kFramesPerTenth; }
    // True in the second, fourth, ... stretch of `interval` frames (blinking).
    bool InOddInterval(int32_t interval) const { return interval > 0 && (ShownFrame() / interval) % 2 == 1; }
    // A phase in degrees that moves one degree per frame and wraps at 360.
    int32_t Phase360() const { return ShownFrame() % 360; }

    template <class V>
    void VisitState(V& v) {
        v(m_nFrame);
        v(m_nLength);
    }
};
