/*
 * Builds the start-of-run state of a screen effect from its record, and turns the clock into what
 * each frame shows. A fourteen-row table, indexed by kind number, gives each kind's parameter
 * count, log names and least values. Prepare replaces an unknown kind with none and mends the
 * parameters through ReadEffectParams. It then sets the clock from the duration. Value and
 * ShakeOffset read only the clock and the mended parameters, so they can be called any number of
 * times per frame.
 */
#include "stage/effects/scr_effect_state.h"

#include "core/log.h"

namespace {

constexpr const char* kDuration = "実行時間(1/10s)";

const cEffectKindInfo kScrKinds[kScrKindCount] = {
    {"", 1, {kDuration}, {1}},
    {"移動", 5, {kDuration, "開始座標X(dot)", "開始座標Y(dot)", "終了座標X(dot)", "終了座標Y(dot)"},
     {1, kAnyValue, kAnyValue, kAnyValue, kAnyValue}},
    {"振動（横）", 3, {kDuration, "振動幅(dot)", "振動回数"}, {1, kAnyValue, kAnyValue}},
    {"振動（縦）", 3, {kDuration, "振動幅(dot)", "振動回数"}, {1, kAnyValue, kAnyValue}},
    {"分割（横）", 4, {kDuration, "開始位置(dot)", "終了位置(dot)", "分割数"}, {1, kAnyValue, kAnyValue, 1}},
    {"分割（縦）", 4, {kDuration, "開始位置(dot)", "終了位置(dot)", "分割数"}, {1, kAnyValue, kAnyValue, 1}},
    {"波（横）", 5, {kDuration, "開始幅(dot)", "終了幅(dot)", "波の数", "波の粗さ(dot)"},
     {1, kAnyValue, kAnyValue, kAnyValue, 1}},
    {"波（縦）", 5, {kDuration, "開始幅(dot)", "終了幅(dot)", "波の数", "波の粗さ(dot)"},
     {1, kAnyValue, kAnyValue, kAnyValue, 1}},
    {"点滅", 2, {kDuration, "点滅間隔(1/60s)"}, {1, 1}},
    {"回転", 3, {kDuration, "開始角度", "終了角度"}, {1, kAnyValue, kAnyValue}},
    {"円", 4, {kDuration, "開始半径(dot)", "終了半径(dot)", "円の粗さ(dot)"}, {1, kAnyValue, kAnyValue, 1}},
    {"拡大", 3, {kDuration, "開始幅(dot)", "終了幅(dot)"}, {1, kAnyValue, kAnyValue}},
    {"レンズ", 5, {kDuration, "開始距離", "終了距離", "ズレX(dot)", "ズレY(dot)"},
     {1, kAnyValue, kAnyValue, kAnyValue, kAnyValue}},
    {"モザイク", 3, {kDuration, "開始強度", "終了強度"}, {1, 1, 1}},
};

}  // namespace

const cEffectKindInfo& ScrEffectKindInfo(int32_t kind) {
    // Any kind outside 1..13 reads the none row, so the lookup stays inside the table.
    return kScrKinds[kind > kScrNone && kind < kScrKindCount ? kind : kScrNone];
}

cScrEffectState cScrEffectState::Prepare(const cScrEffectData& record, int entry, bool log) {
    cScrEffectState s;
    s.m_nKind = record.m_nKind;
    if (s.m_nKind < kScrNone || s.m_nKind >= kScrKindCount) {
        if (log) ReportLog("screen effect %d: kind %d is unknown and shows nothing", entry, s.m_nKind);
        s.m_nKind = kScrNone;
    }
    ReadEffectParams(ScrEffectKindInfo(s.m_nKind), record.m_nParam, s.m_nParam, "screen effect", entry,
                     log && s.m_nKind != kScrNone);
    // Guarantees at least 6 frames per run; a duration of 2 tenths gives 12.
    if (s.m_nParam[0] < 1) s.m_nParam[0] = 1;
    s.m_Clock = cEffectClock::ForTenths(s.m_nParam[0]);
    return s;
}

double cScrEffectState::Value() const {
    switch (m_nKind) {
        case kScrNone:
        case kScrMove:
        case kScrShakeHorizontal:
        case kScrShakeVertical:
        // Move and shake carry their own coordinates, and blink has no range, so their value is
        // the elapsed tenths.
        case kScrBlink: return m_Clock.Tenths();
        default: return m_Clock.Between(m_nParam[1], m_nParam[2]);
    }
}

int32_t cScrEffectState::ShakeOffset() const {
    if (m_nKind != kScrShakeHorizontal && m_nKind != kScrShakeVertical) return 0;
    // A negative amplitude or count acts as its size; taking it in 64 bits keeps the sign change
    // from overflowing.
    int64_t amplitude = m_nParam[1] < 0 ? -static_cast<int64_t>(m_nParam[1]) : m_nParam[1];
    int64_t count = m_nParam[2] < 0 ? -static_cast<int64_t>(m_nParam[2]) : m_nParam[2];
    int64_t length = m_Clock.m_nLength;
    // No amplitude, no count or no length means no movement, and this also keeps the later
    // division from dividing by zero.
    if (amplitude == 0 || count == 0 || length <= 0) return 0;
    // The distance travelled is 4 x amplitude x count x frame / length; only
    // its place within one back-and-forth (4 amplitudes) matters, so it is
    // taken in units of 1/length of a dot without ever growing past one trip.
    int64_t inTrip = (count * m_Clock.ShownFrame()) % length;  // of `length` parts of one trip
    int64_t travelled = 4 * amplitude * inTrip;                 // dots x length
    int64_t a = amplitude * length;
    // With amplitude 2, count 1 and length 60: frame 15 gives travelled 120 and offset 120, which
    // is 2 dots; frame 30 gives 240, folded to 0; frame 45 gives 360, folded to -120, which is -2
    // dots.
    int64_t offset = travelled <= a ? travelled : travelled <= 3 * a ? 2 * a - travelled : travelled - 4 * a;
    // Integer division truncates towards zero, so an offset of 90 parts over length 60 is 1 dot,
    // and -90 is -1.
    return static_cast<int32_t>(offset / length);
}
