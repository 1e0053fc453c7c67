/*
 * Builds the start-of-run state of a character effect from its database record, and gives the
 * effect's current value from its clock. A fixed table of seventeen rows, indexed by kind number,
 * holds each kind's parameter count, log names and least values. Prepare replaces an unknown kind
 * with none, passes the record through ReadEffectParams against that kind's row, and sets the
 * clock from the duration. Value is then read each frame.
 */
#include "stage/effects/chara_effect_state.h"

#include "core/log.h"

namespace {

constexpr const char* kDuration = "実行時間(1/10s)";

const cEffectKindInfo kCharaKinds[kCharaKindCount] = {
    {"", 1, {kDuration}, {1}},
    {"破裂", 3, {kDuration, "開始位置(dot)", "終了位置(dot)"}, {1, kAnyValue, kAnyValue}},
    {"分割（横）", 4, {kDuration, "開始位置(dot)", "終了位置(dot)", "分割数"}, {1, kAnyValue, kAnyValue, 1}},
    {"分割（縦）", 4, {kDuration, "開始位置(dot)", "終了位置(dot)", "分割数"}, {1, kAnyValue, kAnyValue, 1}},
    {"波（横）", 5, {kDuration, "開始幅(dot)", "終了幅(dot)", "波の数", "波の粗さ(dot)"},
     {1, kAnyValue, kAnyValue, kAnyValue, 1}},
    {"波（縦）", 5, {kDuration, "開始幅(dot)", "終了幅(dot)", "波の数", "波の粗さ(dot)"},
     {1, kAnyValue, kAnyValue, kAnyValue, 1}},
    {"点滅", 2, {kDuration, "点滅間隔(1/60s)"}, {1, 1}},
    {"回転A", 3, {kDuration, "開始角度", "終了角度"}, {1, kAnyValue, kAnyValue}},
    {"回転B", 3, {kDuration, "開始角度", "終了角度"}, {1, kAnyValue, kAnyValue}},
    {"回転（奥）", 3, {kDuration, "開始位置(dot)", "終了位置(dot)"}, {1, kAnyValue, kAnyValue}},
    {"円", 4, {kDuration, "開始半径(dot)", "終了半径(dot)", "円の粗さ(dot)"}, {1, kAnyValue, kAnyValue, 1}},
    {"拡大", 3, {kDuration, "開始幅(dot)", "終了幅(dot)"}, {1, kAnyValue, kAnyValue}},
    {"レンズ", 5, {kDuration, "開始距離", "終了距離", "ズレX(dot)", "ズレY(dot)"},
     {1, kAnyValue, kAnyValue, kAnyValue, kAnyValue}},
    {"色変化", 4, {kDuration, "開始合成度", "終了合成度", "色"}, {1, 1, 1, kAnyValue}},
    {"半透明", 2, {kDuration, "点滅間隔(1/60s)"}, {1, 1}},
    {"モザイク", 3, {kDuration, "開始強度", "終了強度"}, {1, 1, 1}},
    {"ぼかし", 3, {kDuration, "開始強度", "終了強度"}, {1, kAnyValue, kAnyValue}},
};

}  // namespace

const cEffectKindInfo& CharaEffectKindInfo(int32_t kind) {
    // A kind outside 1..16 reads row 0, so the table is never indexed out of range; kind 17 or -1
    // gets the none row.
    return kCharaKinds[kind > kCharaNone && kind < kCharaKindCount ? kind : kCharaNone];
}

cCharaEffectState cCharaEffectState::Prepare(const cCharaEffectData& record, int entry, bool log) {
    cCharaEffectState s;
    s.m_nKind = record.m_nKind;
    if (s.m_nKind < kCharaNone || s.m_nKind >= kCharaKindCount) {
        if (log) ReportLog("character effect %d: kind %d is unknown and shows nothing", entry, s.m_nKind);
        s.m_nKind = kCharaNone;
    }
    // Logging is off for the none kind, so an entry replaced by none reports its unknown kind and
    // nothing more.
    ReadEffectParams(CharaEffectKindInfo(s.m_nKind), record.m_nParam, s.m_nParam, "character effect", entry,
                     log && s.m_nKind != kCharaNone);
    // Keeps every run at least 6 frames long, so the clock never has a zero length; a duration of
    // 3 tenths gives 18 frames.
    if (s.m_nParam[0] < 1) s.m_nParam[0] = 1;
    s.m_Clock = cEffectClock::ForTenths(s.m_nParam[0]);
    return s;
}

double cCharaEffectState::Value() const {
    switch (m_nKind) {
        case kCharaNone:
        case kCharaBlink:
        // These kinds have no start and end pair, so their value is the elapsed tenths; frame 15
        // reads 2.5.
        case kCharaTranslucent: return m_Clock.Tenths();
        // Parameters 1 and 2 are the start and end; from 10 to 30 over 60 frames, frame 30 reads
        // 20.
        default: return m_Clock.Between(m_nParam[1], m_nParam[2]);
    }
}
