// The timing state of a screen effect: the kind and parameters of one
// "ScrEffect.dat" record and the clock of the current run. The stage steps
// it once per played frame and reads Ended(); drawing reads what the frame
// shows through FillPose and never changes it.
#pragma once

#include <cstdint>

#include "data/database_records.h"
#include "stage/effects/effect_clock.h"
#include "stage/effects/effect_params.h"

// The screen effect kinds as the effect files number them.
enum eScrEffectKind : int32_t {
    kScrNone = 0,
    kScrMove = 1,             // "移動"
    kScrShakeHorizontal = 2,  // "振動（横）"
    kScrShakeVertical = 3,    // "振動（縦）"
    kScrSplitHorizontal = 4,  // "分割（横）"
    kScrSplitVertical = 5,    // "分割（縦）"
    kScrWaveHorizontal = 6,   // "波（横）"
    kScrWaveVertical = 7,     // "波（縦）"
    kScrBlink = 8,            // "点滅"
    kScrRotate = 9,           // "回転"
    kScrCircle = 10,          // "円"
    kScrZoom = 11,            // "拡大"
    kScrLens = 12,            // "レンズ"
    kScrMosaic = 13,          // "モザイク"
    kScrKindCount = 14
};

// The parameters each screen kind reads, with their names and least values.
const cEffectKindInfo& ScrEffectKindInfo(int32_t kind);

class cScrEffectState {
public:
    // The state at the start of a run of `record` (the forward record, or its
    // reversed copy for a backward run). Parameters that could not run are
    // mended (see ReadEffectParams); `log` reports each mend once, so the
    // forward state logs and the backward one, made of the same values,
    // does not. An unknown kind becomes no effect.
    static cScrEffectState Prepare(const cScrEffectData& record, int entry, bool log);

    int32_t m_nKind = kScrNone;
    int32_t m_nParam[5] = {};  // as the kind reads them, the duration first
    cEffectClock m_Clock;

    bool IsNone() const { return m_nKind == kScrNone; }
    // One frame on; true when the run has passed its end.
    bool Step() { return m_Clock.Step(); }
    bool Ended() const { return m_Clock.Ended(); }

    // The current value: the start-to-end value of the kinds that have one,
    // the time counter (tenths of a second) of move, shake and blink.
    double Value() const;
    // "移動": where the frame is drawn.
    int32_t MoveX() const { return m_Clock.BetweenTruncated(m_nParam[1], m_nParam[3]); }
    int32_t MoveY() const { return m_Clock.BetweenTruncated(m_nParam[2], m_nParam[4]); }
    // "振動": the offset, a triangle between -amplitude and +amplitude
    // that travels four amplitudes per count over the duration, starting at 0
    // and moving towards +amplitude; truncated to whole dots.
    int32_t ShakeOffset() const;
    // "点滅": true while the frame is hidden.
    bool BlinkHidden() const { return m_nKind == kScrBlink && m_Clock.InOddInterval(m_nParam[1]); }
    // "波": the wave's phase in degrees.
    int32_t WavePhase() const { return m_Clock.Phase360(); }

    // Writes what this frame shows into the drawing's pose (a type with the
    // members below; the drawing layer's cScreenEffectPose).
    template <class TPose>
    void FillPose(TPose& pose) const {
        pose = TPose{};
        pose.nKind = m_nKind;
        pose.dValue = Value();
        switch (m_nKind) {
            case kScrMove:
                pose.nShiftX = MoveX();
                pose.nShiftY = MoveY();
                break;
            case kScrShakeHorizontal: pose.nShiftX = ShakeOffset(); break;
            case kScrShakeVertical: pose.nShiftY = ShakeOffset(); break;
            case kScrSplitHorizontal:
            case kScrSplitVertical: pose.nCount = m_nParam[3]; break;
            case kScrWaveHorizontal:
            case kScrWaveVertical:
                pose.nCount = m_nParam[3];
                pose.nRoughness = m_nParam[4];
                pose.nPhase = WavePhase();
                break;
            case kScrBlink: pose.bHidden = BlinkHidden(); break;
            case kScrCircle: pose.nRoughness = m_nParam[3]; break;
            case kScrLens:
                pose.nLensX = m_nParam[3];
                pose.nLensY = m_nParam[4];
                break;
            default: break;
        }
    }

    template <class V>
    void VisitState(V& v) {
        v(m_nKind);
        for (int32_t& p : m_nParam) v(p);
        m_Clock.VisitState(v);
    }
};
