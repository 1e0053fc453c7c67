// The timing state of a character effect: the kind and parameters of one
// "CharaEffect.dat" record and the clock of the current run. The stage steps
// it once per played frame and reads Ended(); drawing reads what the frame
// shows through FillPose and never changes it.
#pragma once

#include <cstdint>

#include "data/database_records.h"
#include "stage/effects/effect_clock.h"
#include "stage/effects/effect_params.h"

// The character effect kinds as the effect files number them.
enum eCharaEffectKind : int32_t {
    kCharaNone = 0,
    kCharaBurst = 1,             // "破裂"
    kCharaSplitHorizontal = 2,   // "分割（横）"
    kCharaSplitVertical = 3,     // "分割（縦）"
    kCharaWaveHorizontal = 4,    // "波（横）"
    kCharaWaveVertical = 5,      // "波（縦）"
    kCharaBlink = 6,             // "点滅"
    kCharaRotateA = 7,           // "回転A"
    kCharaRotateB = 8,           // "回転B"
    kCharaCardTurn = 9,          // "回転（奥）"
    kCharaCircle = 10,           // "円"
    kCharaZoom = 11,             // "拡大"
    kCharaLens = 12,             // "レンズ"
    kCharaColourChange = 13,     // "色変化"
    kCharaTranslucent = 14,      // "半透明"
    kCharaMosaic = 15,           // "モザイク"
    kCharaBlur = 16,             // "ぼかし"
    kCharaKindCount = 17
};

// The parameters each character kind reads, with their names and least values.
const cEffectKindInfo& CharaEffectKindInfo(int32_t kind);

class cCharaEffectState {
public:
    // The state at the start of a run of `record` (forward, or the reversed
    // copy for a backward run); mends and logs as cScrEffectState::Prepare.
    static cCharaEffectState Prepare(const cCharaEffectData& record, int entry, bool log);

    int32_t m_nKind = kCharaNone;
    int32_t m_nParam[5] = {};  // as the kind reads them, the duration first
    cEffectClock m_Clock;

    bool IsNone() const { return m_nKind == kCharaNone; }
    bool Step() { return m_Clock.Step(); }
    bool Ended() const { return m_Clock.Ended(); }

    // The start-to-end value, or the time counter (tenths of a second) of
    // blink and translucency.
    double Value() const;
    // "点滅": true while the image is not drawn.
    bool BlinkHidden() const { return m_nKind == kCharaBlink && m_Clock.InOddInterval(m_nParam[1]); }
    // "半透明": translucent for the first interval, plain for the next, and so on.
    bool TranslucentNow() const {
        return m_nKind == kCharaTranslucent && !m_Clock.InOddInterval(m_nParam[1]);
    }
    int32_t WavePhase() const { return m_Clock.Phase360(); }

    // Writes what this frame shows into the drawing's pose (the drawing
    // layer's cCharaEffectPose).
    template <class TPose>
    void FillPose(TPose& pose) const {
        pose = TPose{};
        pose.nKind = m_nKind;
        pose.dValue = Value();
        switch (m_nKind) {
            case kCharaSplitHorizontal:
            case kCharaSplitVertical: pose.nCount = m_nParam[3]; break;
            case kCharaWaveHorizontal:
            case kCharaWaveVertical:
                pose.nCount = m_nParam[3];
                pose.nRoughness = m_nParam[4];
                pose.nPhase = WavePhase();
                break;
            case kCharaBlink: pose.bHidden = BlinkHidden(); break;
            case kCharaCircle: pose.nRoughness = m_nParam[3]; break;
            case kCharaLens:
                pose.nLensX = m_nParam[3];
                pose.nLensY = m_nParam[4];
                break;
            case kCharaColourChange: pose.nColour = m_nParam[3]; break;
            case kCharaTranslucent: pose.bTranslucent = TranslucentNow(); break;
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
